#pragma once

#include "engine/video/VideoFrame.h"
#include "engine/video/VideoSource.h"

#include <atomic>
#include <memory>
#include <string>

namespace engine {

// Reads one video stream with FFmpeg and scales each picture to a fixed RGBA size. Used from one
// thread at a time; `cancel` (checked while the network blocks) cuts opening and reading short.
class VideoDecoder {
public:
    VideoDecoder(int width, int height, const std::atomic<bool>& cancel);
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;
    ~VideoDecoder();

    // Empty on success, else one line saying what failed.
    std::string open(const VideoSource& source);
    enum class Step { Frame, End, Error };
    // The next picture into `frame`; `error()` tells why when the answer is Error.
    Step next(VideoFrame& frame);
    const std::string& error() const { return error_; }

private:
    struct Impl;
    bool convert(VideoFrame& frame);
    Step fail(std::string why);

    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
    std::string error_;
};

} // namespace engine
