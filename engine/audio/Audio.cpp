/*
 * Decides what should sound and keeps the record, leaving the actual mixing to the output's mixer.
 * An effect passes the switches, finds its clip, gets its random variation, is recorded and then
 * goes to the output if there is one. Music is state instead: music_ is the loop asked for, heard_
 * the one last noted as audible, and each change of loop or switch compares them and tells the
 * mixer again.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <cmath>

namespace engine {

Audio::Audio(Scene& scene) : SceneSystem(scene, SystemOrder::Audio) {}

void Audio::addClip(std::string name, std::shared_ptr<const AudioClip> clip) {
    clips_[std::move(name)] = std::move(clip);
}

std::shared_ptr<const AudioClip> Audio::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::line("audio: no sound named " + std::string(name));
        return nullptr;
    }
    return it->second;
}

// The list drops its oldest entry past the limit, but the counts never shrink, so playCount()
// covers sounds already gone from recent().
void Audio::record(std::string_view name, float volume, float pitch, bool music) {
    recent_.push_back({std::string(name), scene().clock().time(), volume, pitch, music});
    if (recent_.size() > recentLimit) {
        recent_.pop_front();
    }
    auto count = counts_.find(name);
    if (count == counts_.end()) {
        count = counts_.emplace(std::string(name), 0).first;
    }
    ++count->second;
}

int Audio::playCount(std::string_view name) const {
    const auto it = counts_.find(name);
    return it == counts_.end() ? 0 : it->second;
}

void Audio::play(std::string_view name, const SoundVariation& variation) {
    if (!effectsOn_ || paused_) {
        return;
    }
    auto sound = clip(name);
    if (!sound) {
        return;
    }
    const float volume =
        variation.volume * (1.0F + random_.range(-variation.volumeSpread, variation.volumeSpread));
    // The spread is in semitones, twelve to a doubling: +12 gives a factor of 2, -12 gives 0.5.
    // Both random draws happen with or without an output, so a headless run records the same
    // values.
    const float semitones = random_.range(-variation.pitchSpread, variation.pitchSpread);
    const float pitch = variation.pitch * std::exp2(semitones / 12.0F);
    record(name, volume, pitch, false);
    if (output_ != nullptr) {
        output_->apply([&](AudioMixer& mixer) { mixer.play(std::move(sound), volume, pitch); });
    }
}

void Audio::playMusic(std::string_view name, float fadeSeconds) {
    // An unknown name leaves the current loop playing. A known one is remembered even while music
    // is off or paused.
    if (music_ == name || !clip(name)) {
        return;
    }
    music_ = std::string(name);
    startMusic(fadeSeconds);
}

// The view points into music_, so it goes stale when another loop is asked for.
std::string_view Audio::audibleMusic() const {
    return musicOn_ && !paused_ ? std::string_view(music_) : std::string_view();
}

void Audio::startMusic(float fadeSeconds) {
    noteAudibleMusic();
    sendMusic(fadeSeconds);
}

// The record has a music entry each time a loop becomes audible: asked for, switched on, resumed.
void Audio::noteAudibleMusic() {
    const std::string_view now = audibleMusic();
    // Asking for a loop while music is off records nothing, as both are empty; switching music on
    // then makes them differ and adds the entry. Going silent clears heard_, so a resume is noted
    // again.
    if (now == heard_) {
        return;
    }
    heard_ = std::string(now);
    if (!heard_.empty()) {
        record(heard_, 1.0F, 1.0F, true);
    }
}

// A paused mixer holds still, so it may be told the loop during the pause; it starts on resume.
void Audio::sendMusic(float fadeSeconds) {
    if (output_ == nullptr) {
        return;
    }
    auto sound = musicOn_ && !music_.empty() ? clip(music_) : nullptr;
    output_->apply([&](AudioMixer& mixer) {
        if (sound) {
            mixer.playMusic(std::move(sound), fadeSeconds);
        } else {
            mixer.stopMusic(fadeSeconds);
        }
    });
}

void Audio::setEffectsOn(bool on) {
    if (on == effectsOn_) {
        return;
    }
    effectsOn_ = on;
    // Switching on needs no message, since play() simply stops turning effects away.
    if (!on && output_ != nullptr) {
        output_->apply([](AudioMixer& mixer) { mixer.stopEffects(); });
    }
}

void Audio::setMusicOn(bool on) {
    if (on == musicOn_) {
        return;
    }
    musicOn_ = on;
    // The mixer raises a zero fade to its short click-free minimum.
    startMusic(on ? defaultMusicFade : 0.0F);
}

void Audio::setPaused(bool paused) {
    if (paused == paused_) {
        return;
    }
    // Must be set before noteAudibleMusic(), which reads it through audibleMusic().
    paused_ = paused;
    noteAudibleMusic();
    if (output_ != nullptr) {
        output_->apply([paused](AudioMixer& mixer) { mixer.setPaused(paused); });
    }
}

void Audio::setOutput(AudioOutput* output) {
    output_ = output;
    // A newly attached output is told the current loop at once, as it missed the earlier requests.
    sendMusic(0.0F);
}

} // namespace engine
