// The sound mix of one 60 fps frame at its busiest: every voice taken (a coin starts each frame and
// steals the oldest), the music in a cross-fade, the game's own synthesised clips. Target: 200 us.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Scene.h"
#include "game/common/Sounds.h"
#include "game/scene/SoundBank.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// The device's side run on this thread: commands go straight to the mixer.
class DirectOutput : public engine::AudioOutput {
public:
    void apply(const std::function<void(engine::AudioMixer&)>& command) override { command(mixer); }
    engine::AudioMixer mixer;
};

void BM_AudioMixFrame(benchmark::State& state) {
    engine::Scene scene;
    engine::Scene::setCurrent(&scene);
    engine::Audio& audio = scene.system<engine::Audio>();
    game::SoundBank::load(audio);
    DirectOutput output;
    audio.setOutput(&output);
    std::vector<float> frame(engine::AudioClip::sampleRate / 60);
    for (int i = 0; i < engine::AudioMixer::maxVoices; ++i) {
        game::Sounds::play(game::Sound::Whistle);
    }
    int frames = 0;
    for (auto _ : state) {
        game::Sounds::play(game::Sound::Coin);
        // A new loop every half second keeps a cross-fade going nearly all the time.
        if (++frames % 30 == 0) {
            game::Sounds::play((frames / 30) % 2 == 0 ? game::Music::Play : game::Music::Shop);
        }
        output.mixer.mix(frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["voices"] = output.mixer.playingVoices();
    audio.setOutput(nullptr);
    engine::Scene::setCurrent(nullptr);
}
BENCHMARK(BM_AudioMixFrame)->Unit(benchmark::kMicrosecond);

} // namespace
