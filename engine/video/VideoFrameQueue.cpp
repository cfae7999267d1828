#include "engine/video/VideoFrameQueue.h"

namespace engine {

bool VideoFrameQueue::push(VideoFrame frame, std::stop_token stop) {
    // A stop wakes the wait. The callback takes the lock, so its wake cannot come between the check
    // and the wait; it is registered first, since one for a stop already requested runs at once.
    // (The stop-aware condition_variable_any::wait would do this, but Emscripten's libc++ has none.)
    const std::stop_callback wake(stop, [this] {
        std::lock_guard guard(mutex_);
        room_.notify_all();
    });
    std::unique_lock lock(mutex_);
    room_.wait(lock, [&] { return stop.stop_requested() || frames_.size() < capacity_; });
    if (stop.stop_requested()) {
        return false;
    }
    frames_.push_back(std::move(frame));
    return true;
}

void VideoFrameQueue::finish() {
    std::lock_guard lock(mutex_);
    finished_ = true;
}

std::optional<VideoFrame> VideoFrameQueue::takeDue(double time) {
    std::optional<VideoFrame> due;
    {
        std::lock_guard lock(mutex_);
        while (!frames_.empty() && frames_.front().time <= time) {
            due = std::move(frames_.front());
            frames_.pop_front();
        }
    }
    if (due) {
        room_.notify_one();
    }
    return due;
}

bool VideoFrameQueue::hasFrame() {
    std::lock_guard lock(mutex_);
    return !frames_.empty();
}

bool VideoFrameQueue::drained() {
    std::lock_guard lock(mutex_);
    return finished_ && frames_.empty();
}

} // namespace engine
