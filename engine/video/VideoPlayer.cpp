/*
 * Plays a video by decoding on a background thread and copying due pictures into a texture on the
 * main thread. Prepare() creates a Session, whose thread opens the source and fills a bounded
 * queue. update() reads the state that thread reports, turns it into notifications and, while
 * playing, moves the clock and takes frames. A failure and the end of the video both go through
 * Stop() before their handler runs, so that handler may start a new session.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

#include <algorithm>

namespace engine {

struct VideoPlayer::Session {
    Session(VideoSource from, int w, int h) : source(std::move(from)), width(w), height(h) {}
    // A copy, so changing the player's public source does not reach a thread already decoding.
    VideoSource source;
    int width;
    int height;
    VideoFrameQueue frames{framesAhead};
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    DecodeState state = DecodeState::Opening; // under mutex, with error
    std::string error;
    std::jthread thread; // last: asked to stop and joined before the rest goes
};

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() {
    Stop();
}

void VideoPlayer::onDestroy() {
    Stop();
}

void VideoPlayer::setClip(const std::string& path) {
    Stop();
    source = {VideoSource::Kind::Clip, path, {}};
}

void VideoPlayer::setStream(const std::string& address, const std::string& caFile) {
    Stop();
    source = {VideoSource::Kind::Stream, address, caFile};
}

void VideoPlayer::Stop() {
    if (session_) {
        // The decoder checks the flag while the network blocks, so the join below is quick.
        session_->cancel = true;
        session_.reset();
    }
    // time_ is left alone here, which keeps the last position readable until Prepare() resets it.
    prepared_ = false;
    playRequested_ = false;
    paused_ = false;
}

void VideoPlayer::Prepare() {
    if (session_) {
        return;
    }
    startedNotified_ = false;
    time_ = 0.0;
    // With no texture the pictures are decoded at 1 by 1, so timing and notifications still run.
    const int width = targetTexture ? targetTexture->width() : 1;
    const int height = targetTexture ? targetTexture->height() : 1;
    session_ = std::make_unique<Session>(source, width, height);
    // Started only once the Session is complete, since the thread works on it through a plain
    // pointer. The pointer stays valid because destroying the Session joins the thread first.
    session_->thread =
        std::jthread([session = session_.get()](std::stop_token stop) { decode(*session, stop); });
}

void VideoPlayer::decode(Session& session, std::stop_token stop) {
    VideoDecoder decoder(session.width, session.height, session.cancel);
    // State and error change under one lock, so the main thread cannot see Failed without its
    // message.
    const auto settle = [&](DecodeState state, std::string error) {
        std::lock_guard lock(session.mutex);
        session.state = state;
        session.error = std::move(error);
    };
    if (std::string error = decoder.open(session.source); !error.empty()) {
        settle(DecodeState::Failed, std::move(error));
        return;
    }
    bool first = true;
    while (!stop.stop_requested()) {
        VideoFrame frame;
        const VideoDecoder::Step step = decoder.next(frame);
        if (step == VideoDecoder::Step::Error) {
            settle(DecodeState::Failed, decoder.error());
            return;
        }
        if (step == VideoDecoder::Step::End) {
            session.frames.finish();
            settle(DecodeState::Ready, {}); // a video without pictures still prepares, then ends
            return;
        }
        // push() fails only on a stop request; the session is being dropped then, so no state is
        // reported.
        if (!session.frames.push(std::move(frame), stop)) {
            return;
        }
        // Ready waits until the first picture is in the queue, so playback has something to show
        // at once.
        if (first) {
            settle(DecodeState::Ready, {});
            first = false;
        }
    }
}

void VideoPlayer::Play() {
    playRequested_ = true;
    if (paused_) {
        paused_ = false;
        notify(resumed);
    }
    Prepare();
}

void VideoPlayer::Pause() {
    if (!session_ || paused_) {
        return;
    }
    // A video paused while it prepares waits, prepared, for Play.
    playRequested_ = true;
    paused_ = true;
    notify(paused);
}

void VideoPlayer::notify(const std::function<void()>& handler) const {
    if (handler) {
        handler();
    }
}

void VideoPlayer::reportDecodeState() {
    DecodeState state = DecodeState::Opening;
    std::string error;
    {
        // Copied out so that the lock is released before Stop() destroys the session, and the
        // mutex with it, and before handlers run.
        std::lock_guard lock(session_->mutex);
        state = session_->state;
        error = session_->error;
    }
    if (state == DecodeState::Failed) {
        Log::line("video: " + error);
        Stop();
        if (errorReceived) {
            errorReceived(error);
        }
    } else if (state == DecodeState::Ready && !prepared_) {
        prepared_ = true;
        notify(prepareCompleted);
    }
}

void VideoPlayer::advance(float dt) {
    // The first playing update leaves the clock at 0, so with steps of 0.02 it reads 0, 0.02,
    // 0.04.
    if (!startedNotified_) {
        startedNotified_ = true;
        notify(started);
    } else {
        time_ += dt;
    }
    // With frames at 0.04 and 0.08 queued and the clock at 0.09, only the later one is copied.
    if (std::optional<VideoFrame> frame = session_->frames.takeDue(time_); frame && targetTexture) {
        std::span<Color32> pixels = targetTexture->writablePixels();
        // The smaller size bounds the copy, as the texture may have been exchanged since
        // Prepare().
        std::copy_n(frame->pixels.begin(), std::min(pixels.size(), frame->pixels.size()), pixels.begin());
    }
    if (session_->frames.drained()) {
        Stop();
        notify(loopPointReached);
    }
}

void VideoPlayer::update() {
    if (!session_) {
        return;
    }
    reportDecodeState(); // may stop the session through a handler
    if (session_ && isPlaying()) {
        advance(scene().clock().unscaledDeltaTime());
    }
}

} // namespace engine
