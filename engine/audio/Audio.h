#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayedSound.h"
#include "engine/audio/SoundVariation.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Random.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioOutput;

// The scene's sound: named clips, effects and one music loop, the effects and music switches and the
// pause. Without an output (headless) nothing is heard, but every sound that would have played is
// recorded with its scene time. A switched-off or paused scene neither plays nor records.
class Audio : public SceneSystem {
public:
    static constexpr float defaultMusicFade = 1.0F; // seconds of cross-fade
    static constexpr std::size_t recentLimit = 256; // the record keeps this many of the latest sounds

    explicit Audio(Scene& scene);

    // Clips are shared: every scene of a run may use the same synthesised set.
    void addClip(std::string name, std::shared_ptr<const AudioClip> clip);
    // The named clip; null, with a log line, when there is none.
    std::shared_ptr<const AudioClip> clip(std::string_view name) const;

    void play(std::string_view name, const SoundVariation& variation = {});
    // Cross-fades to the named loop; the same loop again goes on where it is.
    void playMusic(std::string_view name, float fadeSeconds = defaultMusicFade);

    // Off silences at once what is playing; music switched back on takes up the loop last asked for.
    void setEffectsOn(bool on);
    void setMusicOn(bool on);
    void setPaused(bool paused);
    bool effectsOn() const { return effectsOn_; }
    bool musicOn() const { return musicOn_; }
    bool paused() const { return paused_; }

    // The loop actually playing: empty when switched off or paused.
    std::string_view audibleMusic() const;

    // Where the sounds are heard; null (headless, or no device) for nowhere.
    void setOutput(AudioOutput* output);

    const std::deque<PlayedSound>& recent() const { return recent_; }
    int playCount(std::string_view name) const;

private:
    using ClipMap = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

    void record(std::string_view name, float volume, float pitch, bool music);
    void startMusic(float fadeSeconds);
    void sendMusic(float fadeSeconds);
    void noteAudibleMusic();

    ClipMap clips_;
    AudioOutput* output_ = nullptr;
    // Its own source, so how often the game makes a sound never changes what its levels draw.
    Random random_{0x50D5U};
    std::deque<PlayedSound> recent_;
    std::map<std::string, int, std::less<>> counts_;
    std::string music_;
    std::string heard_;
    bool effectsOn_ = true;
    bool musicOn_ = true;
    bool paused_ = false;
};

} // namespace engine
