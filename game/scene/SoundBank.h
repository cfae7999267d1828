#pragma once

namespace engine {
class Audio;
}

namespace game {

// Synthesises every sound and music loop of the game (no files) and hands them to the scene's
// audio. The clips are made once per run and shared by every scene after.
class SoundBank {
public:
    // Starts the synthesis on a thread of its own, so that it runs while the window opens rather than on
    // the way to the first frame. Optional: load() makes the clips itself when nothing started them.
    static void prepare();
    // Waits for the clips if they are still being made.
    static void load(engine::Audio& audio);
};

} // namespace game
