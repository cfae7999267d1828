#pragma once

namespace engine {
class Audio;
}

namespace game {

// Synthesises every sound and music loop of the game (no files) and hands them to the scene's
// audio. The clips are made once per run and shared by every scene after.
class SoundBank {
public:
    static void load(engine::Audio& audio);
};

} // namespace game
