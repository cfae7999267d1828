/*
 * Connects the engine's mixer to a script processor node in the browser. Each time the node needs
 * a block, its handler calls back into C++, the mixer writes the samples into a buffer on the
 * heap, and the handler copies them to the node's one channel. The scene's commands reach the same
 * mixer through apply.
 */
#include "platform/web/WebAudio.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"

#include <emscripten.h>
#include <span>

extern "C" EMSCRIPTEN_KEEPALIVE void recessFillAudio(platform::WebAudio* audio, float* out, int count) {
    audio->fill(out, count);
}

namespace {

// clang-format off
EM_JS(int, recessOpenAudio, (void* owner, int sampleRate), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) {
        return 0;
    }
    const context = new Context({sampleRate: sampleRate});
    const frames = 1024; // about 23 ms: short enough to hear a tap with, long enough not to starve a phone
    const node = context.createScriptProcessor(frames, 0, 1);
    const block = _malloc(frames * 4);
    node.onaudioprocess = (event) => {
        _recessFillAudio(owner, block, frames);
        event.outputBuffer.getChannelData(0).set(HEAPF32.subarray(block >> 2, (block >> 2) + frames));
    };
    node.connect(context.destination);
    const resume = () => {
        context.resume();
        if (context.state === "running") {
            // resume() finishes later, so the state may still read suspended here; the listeners
            // stay until a later gesture finds the context running.
            ["pointerup", "touchend", "keydown"].forEach((name) => document.removeEventListener(name, resume));
        }
    };
    ["pointerup", "touchend", "keydown"].forEach((name) => document.addEventListener(name, resume));
    Module.recessAudio = {context: context, node: node, block: block};
    return 1;
});

EM_JS(void, recessCloseAudio, (), {
    const audio = Module.recessAudio;
    if (audio) {
        audio.node.disconnect();
        audio.context.close();
        // Freed after the disconnect, because the node's handler writes and reads this block.
        _free(audio.block);
        delete Module.recessAudio;
    }
});
// clang-format on

} // namespace

namespace platform {

// mixer_ is declared before available_, so it already exists when the page receives this pointer.
WebAudio::WebAudio() : available_(recessOpenAudio(this, engine::AudioClip::sampleRate) != 0) {
    if (!available_) {
        engine::Log::line("sound unavailable: this browser has no Web Audio");
    }
}

WebAudio::~WebAudio() {
    if (available_) {
        recessCloseAudio();
    }
}

void WebAudio::fill(float* out, int count) {
    mixer_.mix(std::span<float>(out, static_cast<std::size_t>(count)));
}

// Runs the command before returning; without Web Audio it is dropped.
void WebAudio::apply(const std::function<void(engine::AudioMixer&)>& command) {
    if (available_) {
        command(mixer_);
    }
}

void WebAudio::attach(engine::Audio& audio) {
    if (available_) {
        audio.setOutput(this);
    }
}

// The scene lets go of the output first, then the mixer is silenced directly.
void WebAudio::detach(engine::Audio& audio) {
    audio.setOutput(nullptr);
    apply([](engine::AudioMixer& mixer) {
        mixer.stopEffects();
        mixer.stopMusic(0.0F);
    });
}

} // namespace platform
