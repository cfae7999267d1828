// The web page's VideoDecoder: the browser decodes the clip in a video element, which plays one picture
// at a time: each next() lets it play until its next picture shows, pauses it there and draws that
// picture into a canvas at the player's size. So the element only moves on while the player wants
// pictures, and each one carries the element's own time. The element lives on the page's main thread:
// the decoding thread asks there once a picture and waits on a flag in shared memory, checking `cancel`.
#include "engine/video/VideoDecoder.h"

#include <chrono>
#include <emscripten.h>
#include <thread>

namespace engine {
namespace {

constexpr auto pollInterval = std::chrono::milliseconds(4);

enum class ElementState { Waiting = 0, Ready = 1, Failed = 2 };
enum class PictureState { Waiting = 0, Drawn = 1, Ended = 2, Failed = 3 };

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
        video.addEventListener("ended", () => video.recessEnded && video.recessEnded());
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

// Plays the element to its next picture and draws it (bottom row first, as textures keep it) into
// `pixels`, its time into `time`; `state` says when that is done, or why not.
void requestPicture(int element, Color32* pixels, int width, int height, double* time, std::atomic<int>* state) {
    MAIN_THREAD_EM_ASM({
        const video = Module.recessVideos[$0];
        const settle = (how) => Atomics.store(HEAP32, $5 >> 2, how);
        if (video.ended) {
            settle(2);
            return;
        }
        video.recessEnded = () => settle(2);
        video.requestVideoFrameCallback((now, picture) => {
            video.pause();
            const canvas = Module.recessVideoCanvas || (Module.recessVideoCanvas = document.createElement("canvas"));
            canvas.width = $2;
            canvas.height = $3;
            const context = canvas.getContext("2d", {willReadFrequently: true});
            context.setTransform(1, 0, 0, -1, 0, $3);
            context.drawImage(video, 0, 0, $2, $3);
            HEAPU8.set(context.getImageData(0, 0, $2, $3).data, $1);
            HEAPF64[$4 >> 3] = picture.mediaTime;
            settle(1);
        });
        video.play().catch(() => settle(3));
    }, element, pixels, width, height, time, state);
}
// clang-format on

} // namespace

// The page's element for this clip (0: none yet) and the picture it is drawing.
struct VideoDecoder::Impl {
    explicit Impl(const std::atomic<bool>& stop) : cancel(stop) {}
    const std::atomic<bool>& cancel;
    int element = 0;
    std::atomic<int> picture{0}; // a PictureState, written by the page
    double pictureTime = 0.0;
};

VideoDecoder::VideoDecoder(int width, int height, const std::atomic<bool>& cancel)
    : impl_(std::make_unique<Impl>(cancel)), width_(width), height_(height) {}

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
    frame.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    impl_->picture = static_cast<int>(PictureState::Waiting);
    requestPicture(impl_->element, frame.pixels.data(), width_, height_, &impl_->pictureTime,
                   &impl_->picture);
    while (impl_->picture == static_cast<int>(PictureState::Waiting)) {
        if (impl_->cancel) {
            return fail("cancelled");
        }
        std::this_thread::sleep_for(pollInterval);
    }
    switch (static_cast<PictureState>(impl_->picture.load())) {
    case PictureState::Drawn:
        frame.time = impl_->pictureTime;
        return Step::Frame;
    case PictureState::Ended:
        return Step::End;
    default:
        return fail("the browser stopped playing the clip");
    }
}

VideoDecoder::Step VideoDecoder::fail(std::string why) {
    error_ = std::move(why);
    return Step::Error;
}

} // namespace engine
