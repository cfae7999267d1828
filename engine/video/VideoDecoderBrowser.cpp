// The web page's VideoDecoder: the browser decodes the clip in a video element; each picture is a seek
// drawn into a canvas at the player's size. The element lives on the page's main thread, so the
// decoding thread asks there and waits, checking `cancel`.
#include "engine/video/VideoDecoder.h"

#include <chrono>
#include <emscripten.h>
#include <thread>

namespace engine {
namespace {

constexpr double picturesPerSecond = 30.0;
constexpr auto pollInterval = std::chrono::milliseconds(4);

enum class ElementState { Waiting = 0, Ready = 1, Failed = 2 };

// Shipped clips are files of the page, beside it: their path in the file system is their address.
std::string addressOf(const VideoSource& source) {
    if (source.kind == VideoSource::Kind::Stream) {
        return source.location;
    }
    const std::string& path = source.location;
    return path.rfind('/', 0) == 0 ? path.substr(1) : path;
}

// The page's JavaScript, run on its main thread (clang-format would break its arrows).
// clang-format off
int createElement(const std::string& address) {
    return MAIN_THREAD_EM_ASM_INT({
        Module.recessVideos = Module.recessVideos || {};
        Module.recessNextVideo = (Module.recessNextVideo || 0) + 1;
        const video = document.createElement("video");
        video.muted = true;
        video.playsInline = true;
        video.preload = "auto";
        video.crossOrigin = "anonymous"; // a stream from elsewhere must allow reading its pictures
        video.recessState = 0;
        video.addEventListener("loadeddata", () => { video.recessState = 1; });
        video.addEventListener("seeked", () => { video.recessSeeked = true; });
        video.addEventListener("error", () => { video.recessState = 2; });
        video.src = UTF8ToString($0);
        Module.recessVideos[Module.recessNextVideo] = video;
        return Module.recessNextVideo;
    }, address.c_str());
}

void dropElement(int element) {
    MAIN_THREAD_EM_ASM({
        const video = Module.recessVideos[$0];
        video.removeAttribute("src");
        video.load();
        delete Module.recessVideos[$0];
    }, element);
}

ElementState stateOf(int element) {
    return static_cast<ElementState>(MAIN_THREAD_EM_ASM_INT({ return Module.recessVideos[$0].recessState; }, element));
}

// False when `time` is past the clip's end.
bool startSeek(int element, double time) {
    return MAIN_THREAD_EM_ASM_INT({
        const video = Module.recessVideos[$0];
        if ($1 >= video.duration) {
            return 0;
        }
        video.recessSeeked = false;
        video.currentTime = $1;
        return 1;
    }, element, time) != 0;
}

bool seekDone(int element) {
    return MAIN_THREAD_EM_ASM_INT({ return Module.recessVideos[$0].recessSeeked ? 1 : 0; }, element) != 0;
}

// Textures keep the bottom row first: the canvas draws the picture upside down.
void drawPicture(int element, Color32* pixels, int width, int height) {
    MAIN_THREAD_EM_ASM({
        const canvas = Module.recessVideoCanvas || (Module.recessVideoCanvas = document.createElement("canvas"));
        canvas.width = $2;
        canvas.height = $3;
        const context = canvas.getContext("2d", {willReadFrequently: true});
        context.setTransform(1, 0, 0, -1, 0, $3);
        context.drawImage(Module.recessVideos[$0], 0, 0, $2, $3);
        HEAPU8.set(context.getImageData(0, 0, $2, $3).data, $1);
    }, element, pixels, width, height);
}
// clang-format on

} // namespace

// The page's element for this clip (0: none yet) and the next picture to take from it.
struct VideoDecoder::Impl {
    const std::atomic<bool>& cancel;
    int element = 0;
    int picture = 0;
};

VideoDecoder::VideoDecoder(int width, int height, const std::atomic<bool>& cancel)
    : impl_(std::make_unique<Impl>(Impl{cancel})), width_(width), height_(height) {}

VideoDecoder::~VideoDecoder() {
    if (impl_->element != 0) {
        dropElement(impl_->element);
    }
}

std::string VideoDecoder::open(const VideoSource& source) {
    if (source.kind == VideoSource::Kind::Stream && source.location.rfind("https://", 0) != 0) {
        return "stream address refused (https only)";
    }
    const std::string address = addressOf(source);
    impl_->element = createElement(address);
    while (stateOf(impl_->element) == ElementState::Waiting) {
        if (impl_->cancel) {
            return "cancelled";
        }
        std::this_thread::sleep_for(pollInterval);
    }
    return stateOf(impl_->element) == ElementState::Ready ? std::string()
                                                          : "the browser cannot play " + address;
}

VideoDecoder::Step VideoDecoder::next(VideoFrame& frame) {
    const double time = impl_->picture / picturesPerSecond;
    if (!startSeek(impl_->element, time)) {
        return Step::End;
    }
    while (!seekDone(impl_->element)) {
        if (impl_->cancel || stateOf(impl_->element) == ElementState::Failed) {
            return fail("the browser stopped playing the clip");
        }
        std::this_thread::sleep_for(pollInterval);
    }
    frame.time = time;
    frame.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    drawPicture(impl_->element, frame.pixels.data(), width_, height_);
    ++impl_->picture;
    return Step::Frame;
}

VideoDecoder::Step VideoDecoder::fail(std::string why) {
    error_ = std::move(why);
    return Step::Error;
}

} // namespace engine
