/*
 * Turns small note and noise recipes into audio clips and registers them by name with a scene's
 * audio. Each recipe adds tones and hisses to a ClipBuilder, and the finished clips are collected
 * in a Bank indexed by enum value. The Bank sits behind one static shared future, so synthesis
 * happens once per run. SoundBank::prepare may start it early on another thread; SoundBank::load
 * waits for it, or does the work itself, and then hands over the shared clips.
 */
#include "game/scene/SoundBank.h"

#include "engine/audio/Audio.h"
#include "engine/audio/ClipBuilder.h"
#include "game/common/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

namespace game {

using engine::AudioClip;
using engine::ClipBuilder;
using engine::Envelope;
using engine::Noise;
using engine::Tone;
using engine::Wave;

namespace {

using Clip = std::shared_ptr<const AudioClip>;

// Equal temperament around A = 440 Hz at note 69: twelve steps double the frequency, so 81 gives
// 880 Hz and 60 about 261.6 Hz.
float hz(int midiNote) {
    return 440.0F * std::exp2(static_cast<float>(midiNote - 69) / 12.0F);
}

// Times are in seconds from the clip's start. Equal fromHz and toHz hold the pitch; different
// values make it glide, as Tap does from 900 to 500 Hz.
Tone note(float at, float length, Wave wave, float fromHz, float toHz, float gain, Envelope envelope) {
    Tone t;
    t.at = at;
    t.length = length;
    t.wave = wave;
    t.fromHz = fromHz;
    t.toHz = toHz;
    t.gain = gain;
    t.envelope = envelope;
    return t;
}

// The noise counterpart of note(): brightness, rather than pitch, moves from one value to the
// other.
Noise hiss(float at, float length, float gain, Envelope envelope, float fromBrightness, float toBrightness) {
    Noise n;
    n.at = at;
    n.length = length;
    n.gain = gain;
    n.envelope = envelope;
    n.fromBrightness = fromBrightness;
    n.toBrightness = toBrightness;
    return n;
}

// Clips are shared and const, so one clip can serve several scenes. Most effects use the default
// peak; Steam, Swipe and Foam pass a lower one.
Clip made(ClipBuilder& builder, float peak = 0.8F) {
    return std::make_shared<const AudioClip>(builder.build(peak));
}

// Notes played one after another, each `step` seconds, the last one held.
Clip arpeggio(const std::vector<int>& notes, float step, float last, Wave wave) {
    // The list must not be empty, because size() - 1 is unsigned and would wrap. Win has four
    // notes, so its clip lasts 0.11 * 3 + 0.6 + 0.02 = 0.95 seconds.
    ClipBuilder b(step * static_cast<float>(notes.size() - 1) + last + 0.02F);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool final = i + 1 == notes.size();
        const float at = step * static_cast<float>(i);
        // Every note but the last rings 1.6 steps, so it overlaps the next: with a step of 0.11 it
        // lasts 0.176 seconds and blends for 0.066.
        const float length = final ? last : step * 1.6F;
        b.add(note(at, length, wave, hz(notes[i]), hz(notes[i]), 1.0F, {0.005F, final ? 3.0F : 8.0F, 0.04F}));
        // A quieter sine one octave up (+12 notes doubles the frequency) brightens the tone.
        b.add(
            note(at, length, Wave::Sine, hz(notes[i] + 12), hz(notes[i] + 12), 0.3F, {0.005F, 10.0F, 0.04F}));
    }
    return made(b);
}

// Each case sizes its builder in seconds and places the parts by hand. add() returns the builder,
// which lets the last part be added inside the call to made().
Clip effect(Sound sound) {
    switch (sound) {
    case Sound::Tap: {
        ClipBuilder b(0.06F);
        return made(b.add(note(0.0F, 0.06F, Wave::Sine, 900.0F, 500.0F, 1.0F, {0.002F, 50.0F, 0.01F})));
    }
    case Sound::Button: {
        ClipBuilder b(0.1F);
        b.add(note(0.0F, 0.1F, Wave::Triangle, 660.0F, 990.0F, 1.0F, {0.003F, 30.0F, 0.02F}));
        return made(b.add(hiss(0.0F, 0.015F, 0.3F, {0.001F, 0.0F, 0.01F}, 0.9F, 0.5F)));
    }
    case Sound::Coin: {
        ClipBuilder b(0.32F);
        // Two notes back to back, the second five semitones higher: the first ends at 0.07, where
        // the second starts and runs to the clip's end at 0.32.
        b.add(note(0.0F, 0.07F, Wave::Square, hz(83), hz(83), 0.5F, {0.002F, 0.0F, 0.01F}));
        return made(b.add(note(0.07F, 0.25F, Wave::Square, hz(88), hz(88), 0.5F, {0.002F, 10.0F, 0.05F})));
    }
    case Sound::Key: {
        ClipBuilder b(0.35F);
        b.add(note(0.0F, 0.2F, Wave::Sine, 1568.0F, 1568.0F, 1.0F, {0.002F, 18.0F, 0.03F}));
        // Starts while the first note still sounds, together with a fainter tone at 3136 Hz, which
        // is an octave above that first note.
        b.add(note(0.1F, 0.25F, Wave::Sine, 2093.0F, 2093.0F, 0.8F, {0.002F, 14.0F, 0.05F}));
        return made(b.add(note(0.1F, 0.25F, Wave::Sine, 3136.0F, 3136.0F, 0.3F, {0.002F, 20.0F, 0.05F})));
    }
    case Sound::Chest: {
        ClipBuilder b(0.9F);
        // The noise and the low rising saw cover the same 0.3 seconds, and the notes begin when
        // they end.
        b.add(hiss(0.0F, 0.3F, 0.5F, {0.05F, 0.0F, 0.1F}, 0.15F, 0.3F));
        b.add(note(0.0F, 0.3F, Wave::Saw, 110.0F, 160.0F, 0.25F, {0.05F, 0.0F, 0.1F}));
        for (int i = 0; i < 4; ++i) {
            // A C major chord climbing to the octave, the same notes as Win, starting 0.08 seconds
            // apart.
            const int pitch = std::array{72, 76, 79, 84}[static_cast<std::size_t>(i)];
            b.add(note(0.3F + 0.08F * static_cast<float>(i), 0.45F, Wave::Triangle, hz(pitch), hz(pitch),
                       0.8F, {0.003F, 5.0F, 0.1F}));
        }
        return made(b);
    }
    case Sound::Win:
        return arpeggio({72, 76, 79, 84}, 0.11F, 0.6F, Wave::Triangle);
    case Sound::Loss: {
        ClipBuilder b(1.1F);
        // Three semitone steps down, 0.22 seconds each, fill the time up to 0.66, where the last
        // note begins.
        const std::array notes{67, 66, 65};
        for (std::size_t i = 0; i < notes.size(); ++i) {
            b.add(note(0.22F * static_cast<float>(i), 0.22F, Wave::Triangle, hz(notes[i]), hz(notes[i]), 1.0F,
                       {0.01F, 2.0F, 0.04F}));
        }
        // The final note slides down another semitone with vibrato and ends exactly at the clip's
        // 1.1 seconds.
        Tone last = note(0.66F, 0.44F, Wave::Triangle, hz(64), hz(63), 1.0F, {0.01F, 2.0F, 0.2F});
        last.vibratoHz = 6.0F;
        last.vibratoDepth = 0.012F;
        return made(b.add(last));
    }
    case Sound::Hit: {
        ClipBuilder b(0.2F);
        b.add(note(0.0F, 0.2F, Wave::Sine, 140.0F, 50.0F, 1.0F, {0.002F, 18.0F, 0.03F}));
        return made(b.add(hiss(0.0F, 0.12F, 0.7F, {0.001F, 25.0F, 0.03F}, 0.6F, 0.1F)));
    }
    case Sound::Whistle: {
        ClipBuilder b(1.0F);
        // Three sines sound together as a chord. Each starts 3% flat and slides up to pitch, so
        // 880 Hz begins at about 854 Hz.
        for (const float f : {587.0F, 740.0F, 880.0F}) {
            Tone t = note(0.0F, 1.0F, Wave::Sine, f * 0.97F, f, 0.5F, {0.06F, 0.4F, 0.25F});
            t.vibratoHz = 5.0F;
            t.vibratoDepth = 0.006F;
            b.add(t);
        }
        return made(b.add(hiss(0.0F, 1.0F, 0.15F, {0.05F, 0.5F, 0.3F}, 0.7F, 0.5F)));
    }
    case Sound::Steam: {
        // Short: at full speed the puffs come thirty a second and must not pile up into a roar.
        ClipBuilder b(0.3F);
        return made(b.add(hiss(0.0F, 0.3F, 1.0F, {0.01F, 8.0F, 0.1F}, 0.9F, 0.35F)), 0.6F);
    }
    case Sound::Foam: {
        ClipBuilder b(0.3F);
        b.add(hiss(0.0F, 0.3F, 1.0F, {0.03F, 6.0F, 0.1F}, 0.95F, 0.8F));
        return made(b.add(note(0.05F, 0.05F, Wave::Sine, 1800.0F, 2600.0F, 0.2F, {0.005F, 0.0F, 0.02F})),
                    0.5F);
    }
    case Sound::Boarding: {
        ClipBuilder b(0.4F);
        b.add(note(0.0F, 0.2F, Wave::Triangle, hz(79), hz(79), 1.0F, {0.003F, 8.0F, 0.03F}));
        // Enters at 0.12, while the first note lasts until 0.2, so the two overlap by 0.08
        // seconds.
        return made(b.add(note(0.12F, 0.28F, Wave::Triangle, hz(84), hz(84), 1.0F, {0.003F, 6.0F, 0.06F})));
    }
    case Sound::PlankGrow: {
        // One creak of the plank per tick while it grows.
        ClipBuilder b(0.12F);
        b.add(note(0.0F, 0.12F, Wave::Triangle, 300.0F, 520.0F, 1.0F, {0.01F, 8.0F, 0.03F}));
        return made(b.add(hiss(0.0F, 0.05F, 0.3F, {0.002F, 30.0F, 0.02F}, 0.4F, 0.2F)));
    }
    case Sound::Swipe: {
        ClipBuilder b(0.2F);
        // The swish comes from the noise brightening from 0.15 to 0.75 after a slow attack; there
        // is no pitched part.
        return made(b.add(hiss(0.0F, 0.2F, 1.0F, {0.07F, 4.0F, 0.1F}, 0.15F, 0.75F)), 0.6F);
    }
    case Sound::Keypad: {
        ClipBuilder b(0.09F);
        // Two steady sines at once, as on a telephone keypad; 770 and 1336 Hz are the pair for the
        // digit 5.
        b.add(note(0.0F, 0.09F, Wave::Sine, 770.0F, 770.0F, 0.5F, {0.003F, 6.0F, 0.02F}));
        return made(b.add(note(0.0F, 0.09F, Wave::Sine, 1336.0F, 1336.0F, 0.5F, {0.003F, 6.0F, 0.02F})));
    }
    }
    // Reached only for a value that no case names.
    return nullptr;
}

// A light loop: a bass note on each beat, a soft chord on the off-beats and a tune over them. Every
// note ends inside the loop so its seam has no click.
struct LoopRecipe {
    // Must be above zero, because the length of a beat is 60 divided by it.
    float beatsPerMinute;
    std::array<int, 4> chordRoots; // one chord a bar, major or minor by the table below
    std::array<bool, 4> minor;
    // Must hold at least one entry, since its size is used as a divisor. The tunes below have 16
    // entries, which is two bars, so each plays twice.
    std::vector<int> tune; // an eighth note each, 0 for a rest; it repeats over the four bars
    // Adds a very short hiss on every off-beat.
    bool hats;
};

Clip loop(const LoopRecipe& r) {
    const float beat = 60.0F / r.beatsPerMinute;
    // Four bars of four beats: at 122 beats per minute a beat is about 0.49 seconds and the loop
    // about 7.87.
    const float total = beat * 16.0F;
    ClipBuilder b(total, 7);
    // Shortens a note so that it stops 2 ms before the loop's end. A tune note on the last eighth
    // wants 1.5 eighths but gets just under one.
    const auto fit = [total](float at, float length) { return std::min(length, total - at - 0.002F); };
    for (int bar = 0; bar < 4; ++bar) {
        const int root = r.chordRoots[static_cast<std::size_t>(bar)];
        // The third lies 3 semitones above the root in a minor chord and 4 in a major one; the
        // fifth is 7 in both. Root 57 marked minor gives 57, 60 and 64.
        const int third = r.minor[static_cast<std::size_t>(bar)] ? 3 : 4;
        for (int i = 0; i < 4; ++i) {
            const float at = beat * static_cast<float>(bar * 4 + i);
            // The bass plays the root two octaves down, so 60 becomes 36.
            b.add(note(at, fit(at, beat * 0.9F), Wave::Triangle, hz(root - 24), hz(root - 24), 0.5F,
                       {0.01F, 3.0F, 0.05F}));
            const float off = at + beat * 0.5F;
            for (const int step : {0, third, 7}) {
                b.add(note(off, fit(off, beat * 0.45F), Wave::Sine, hz(root + step), hz(root + step), 0.12F,
                           {0.01F, 6.0F, 0.05F}));
            }
            if (r.hats) {
                b.add(hiss(off, fit(off, 0.05F), 0.12F, {0.001F, 60.0F, 0.01F}, 0.95F, 0.95F));
            }
        }
    }
    const float eighth = beat * 0.5F;
    // Four bars hold 32 eighths; the remainder wraps a shorter tune round to its beginning.
    for (int i = 0; i < 32; ++i) {
        const int pitch = r.tune[static_cast<std::size_t>(i) % r.tune.size()];
        if (pitch != 0) {
            const float at = eighth * static_cast<float>(i);
            b.add(note(at, fit(at, eighth * 1.5F), Wave::Triangle, hz(pitch), hz(pitch), 0.3F,
                       {0.005F, 5.0F, 0.04F}));
        }
    }
    // Built directly rather than through made(), which passes only a peak. At 0.45 the music sits
    // below the effects.
    return std::make_shared<const AudioClip>(b.build(0.45F, true));
}

// Values follow the order of LoopRecipe's fields. In the Menus loop the roots 60, 57, 65 and 67
// with the second marked minor give C, A minor, F and G.
Clip music(Music which) {
    switch (which) {
    case Music::Menus:
        return loop({92.0F,
                     {60, 57, 65, 67},
                     {false, true, false, false},
                     {72, 0, 76, 0, 79, 0, 76, 0, 72, 0, 74, 76, 0, 0, 0, 0},
                     false});
    case Music::Play:
        return loop({122.0F,
                     {60, 65, 67, 65},
                     {false, false, false, false},
                     {72, 74, 76, 79, 76, 74, 72, 0, 79, 0, 81, 79, 76, 0, 74, 0},
                     true});
    case Music::Shop:
        return loop({108.0F,
                     {65, 62, 67, 60},
                     {false, true, false, false},
                     {77, 0, 81, 84, 0, 81, 79, 0, 76, 0, 79, 0, 77, 0, 0, 0},
                     true});
    }
    return nullptr;
}

// A clip's position is its enum value, so Sound and Music must number their entries from 0 without
// gaps up to their counts.
struct Bank {
    std::array<Clip, soundCount> effects;
    std::array<Clip, musicCount> loops;
};

// May run on a thread of its own, so it fills a local Bank and touches neither the scene nor its
// audio.
Bank makeBank() {
    Bank b;
    for (int i = 0; i < soundCount; ++i) {
        b.effects[static_cast<std::size_t>(i)] = effect(static_cast<Sound>(i));
    }
    for (int i = 0; i < musicCount; ++i) {
        b.loops[static_cast<std::size_t>(i)] = music(static_cast<Music>(i));
    }
    return b;
}

// The first call decides where the one synthesis of the run happens: on a thread of its own, or
// (deferred) in whoever first waits for it.
const std::shared_future<Bank>& bank(std::launch where) {
    // A static local is initialised once, even when threads race for it, so `where` counts only on
    // the first call and is ignored afterwards. Keeping the future here also stops prepare() from
    // blocking on a temporary one.
    static const std::shared_future<Bank> made = std::async(where, makeBank).share();
    return made;
}

} // namespace

void SoundBank::prepare() {
    bank(std::launch::async);
}

void SoundBank::load(engine::Audio& audio) {
    // If prepare() ran earlier, this waits for its thread; otherwise get() performs the deferred
    // synthesis right here. Later scenes get the same finished Bank at once.
    const Bank& b = bank(std::launch::deferred).get();
    for (int i = 0; i < soundCount; ++i) {
        audio.addClip(std::string(Sounds::name(static_cast<Sound>(i))),
                      b.effects[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < musicCount; ++i) {
        audio.addClip(std::string(Sounds::name(static_cast<Music>(i))), b.loops[static_cast<std::size_t>(i)]);
    }
}

} // namespace game
