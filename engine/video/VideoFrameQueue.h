#pragma once

#include "engine/video/VideoFrame.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

namespace engine {

// Decoded frames on their way from the decoding thread to the main thread. The decoder blocks while
// the queue is full; the main thread never blocks: it only takes what is due and moves pixels out.
class VideoFrameQueue {
public:
    explicit VideoFrameQueue(std::size_t capacity) : capacity_(capacity) {}

    // Decoding thread: false when a stop was requested while waiting for room.
    bool push(VideoFrame frame, std::stop_token stop);
    void finish(); // no more frames will come

    // Main thread: the latest frame due by `time`, dropping older due ones; none when nothing is due.
    std::optional<VideoFrame> takeDue(double time);
    bool hasFrame();
    bool drained(); // finished and every frame taken

private:
    std::mutex mutex_;
    std::condition_variable room_;
    std::deque<VideoFrame> frames_;
    std::size_t capacity_;
    bool finished_ = false;
};

} // namespace engine
