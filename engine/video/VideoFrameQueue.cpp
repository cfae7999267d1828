#include "engine/video/VideoFrameQueue.h"

namespace engine {

bool VideoFrameQueue::push(VideoFrame frame, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    if (!room_.wait(lock, stop, [this] { return frames_.size() < capacity_; })) {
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
