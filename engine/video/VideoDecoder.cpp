/*
 * Opens a clip file or an https stream with FFmpeg and hands out its pictures one per call, as
 * RGBA pixels at a fixed size. open() must succeed before next() is called, because it sets the
 * stream index and the codec that next() works with. next() takes a picture from the codec when
 * one is ready, feeds it packets when none is, and passes each picture through convert(). The
 * FFmpeg objects live in Impl and are freed with it.
 */
#include "engine/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace engine {
namespace {

// FFmpeg counts this option in microseconds and takes it as text: 5000000 is five seconds.
constexpr const char* streamTimeoutMicroseconds = "5000000";

std::string avError(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

// FFmpeg polls this while an operation blocks, and a nonzero answer makes the operation give up
// with an error.
int interrupted(void* cancel) {
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

// Frees its entries on every return path. avformat_open_input replaces them with the options it
// did not use, so there may still be something to free after a successful open.
struct Dictionary {
    AVDictionary* entries = nullptr;
    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() { av_dict_free(&entries); }
    void set(const char* key, const std::string& value) { av_dict_set(&entries, key, value.c_str(), 0); }
};

// Streams go through FFmpeg's own TLS, which does not verify unless told to.
void streamOptions(const VideoSource& source, Dictionary& options) {
    // The https protocol runs over tls and tcp, so all three must be listed; anything else the
    // stream leads to, such as plain http or a local file, is refused.
    options.set("protocol_whitelist", "https,tls,tcp");
    options.set("tls_verify", "1");
    if (!source.caFile.empty()) {
        options.set("ca_file", source.caFile);
    }
    options.set("rw_timeout", streamTimeoutMicroseconds);
}

bool isHttps(const std::string& address) {
    return address.rfind("https://", 0) == 0;
}

} // namespace

struct VideoDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* picture = av_frame_alloc();
    int stream = -1;
    // Set once the input has run out and the codec has been told so; no packet is read after that.
    bool flushing = false;

    // Each of these calls accepts a null pointer, so a decoder whose open() stopped halfway is
    // released the same way.
    ~Impl() {
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
        av_packet_free(&packet);
        av_frame_free(&picture);
    }
};

VideoDecoder::VideoDecoder(int width, int height, const std::atomic<bool>& cancel)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
    av_log_set_level(AV_LOG_FATAL); // failures come back as our own one-line errors
    // Allocated here rather than by avformat_open_input, so that the interrupt callback is already
    // in place while the source is being opened. Only the address of `cancel` is kept, so the flag
    // must outlive the decoder.
    impl_->format = avformat_alloc_context();
    if (impl_->format != nullptr) {
        impl_->format->interrupt_callback.callback = interrupted;
        impl_->format->interrupt_callback.opaque = const_cast<std::atomic<bool>*>(&cancel);
    }
}

VideoDecoder::~VideoDecoder() = default;

std::string VideoDecoder::open(const VideoSource& source) {
    Impl& d = *impl_;
    if (d.format == nullptr || d.packet == nullptr || d.picture == nullptr) {
        return "out of memory";
    }
    Dictionary options;
    if (source.kind == VideoSource::Kind::Stream) {
        if (!isHttps(source.location)) {
            return "stream address refused (https only)";
        }
        streamOptions(source, options);
    } else {
        options.set("protocol_whitelist", "file");
    }
    int code = avformat_open_input(&d.format, source.location.c_str(), nullptr, &options.entries);
    if (code < 0) {
        return "cannot open: " + avError(code); // avformat frees the context on failure
    }
    if ((code = avformat_find_stream_info(d.format, nullptr)) < 0) {
        return "no stream information: " + avError(code);
    }
    const AVCodec* decoder = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d.stream < 0 || decoder == nullptr) {
        return "no video stream";
    }
    d.codec = avcodec_alloc_context3(decoder);
    if (d.codec == nullptr ||
        avcodec_parameters_to_context(d.codec, d.format->streams[d.stream]->codecpar) < 0 ||
        (code = avcodec_open2(d.codec, decoder, nullptr)) < 0) {
        return "cannot start the decoder";
    }
    return {};
}

VideoDecoder::Step VideoDecoder::fail(std::string why) {
    error_ = std::move(why);
    return Step::Error;
}

bool VideoDecoder::convert(VideoFrame& frame) {
    Impl& d = *impl_;
    const auto sourceFormat = static_cast<AVPixelFormat>(d.picture->format);
    // The cached scaler is reused while the picture's size and format stay the same, and replaced
    // when they change within the stream.
    d.scaler = sws_getCachedContext(d.scaler, d.picture->width, d.picture->height, sourceFormat, width_,
                                    height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (d.scaler == nullptr) {
        return false;
    }
    frame.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    // Textures keep the bottom row first: write from the last row up with a negative stride.
    auto* last = reinterpret_cast<std::uint8_t*>(
        frame.pixels.data() + static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_ - 1));
    // For a 4 by 3 target, `last` points at pixel 8 and the stride is -16 bytes, so the rows from
    // the top down land at pixels 8, 4 and 0.
    std::array<std::uint8_t*, 4> planes{last, nullptr, nullptr, nullptr};
    std::array<int, 4> strides{-4 * width_, 0, 0, 0};
    sws_scale(d.scaler, d.picture->data, d.picture->linesize, 0, d.picture->height, planes.data(),
              strides.data());
    const AVRational base = d.format->streams[d.stream]->time_base;
    const std::int64_t stamp = d.picture->best_effort_timestamp;
    // Stamps count in units of the stream's time base: 45000 at 1/90000 gives 0.5 seconds. A
    // picture without a stamp leaves the caller's time untouched.
    frame.time = stamp == AV_NOPTS_VALUE ? frame.time : static_cast<double>(stamp) * av_q2d(base);
    return true;
}

VideoDecoder::Step VideoDecoder::next(VideoFrame& frame) {
    Impl& d = *impl_;
    while (true) {
        // One packet may yield no picture or several, so the codec is emptied before it gets more
        // input.
        const int received = avcodec_receive_frame(d.codec, d.picture);
        if (received == 0) {
            const bool converted = convert(frame);
            av_frame_unref(d.picture);
            return converted ? Step::Frame : fail("cannot convert the picture");
        }
        if (received == AVERROR_EOF) {
            return Step::End;
        }
        if (received != AVERROR(EAGAIN)) {
            return fail("decoding failed: " + avError(received));
        }
        if (d.flushing) {
            return Step::End;
        }
        const int read = av_read_frame(d.format, d.packet);
        if (read == AVERROR_EOF) {
            d.flushing = true;
            // A null packet starts draining: the codec then gives out the pictures it was still
            // holding back, and the loop collects them until it reports the end.
            avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        if (read < 0) {
            return fail("reading failed: " + avError(read));
        }
        // Packets of other streams, such as sound, are skipped. The codec has just asked for
        // input, so a refusal here is not a matter of it being full.
        if (d.packet->stream_index == d.stream && avcodec_send_packet(d.codec, d.packet) < 0) {
            av_packet_unref(d.packet);
            return fail("the stream is damaged");
        }
        av_packet_unref(d.packet);
    }
}

} // namespace engine
