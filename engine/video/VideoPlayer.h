#pragma once

#include "engine/core/Component.h"
#include "engine/video/VideoFrameQueue.h"
#include "engine/video/VideoSource.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Texture;

// Plays a clip file or an https stream into `targetTexture`. Decoding runs on a thread of its own a
// few frames ahead; each frame the main thread takes the picture that is due, so a slow decode drops
// pictures instead of stalling the game. Every notification fires from update(), on the main thread.
// Without a window nothing draws the texture, but the decoding and the notifications are the same.
class VideoPlayer : public Component {
public:
    static constexpr std::size_t framesAhead = 3;

    VideoPlayer();
    ~VideoPlayer() override;

    std::shared_ptr<Texture> targetTexture; // decoded at its size; set before Prepare()
    VideoSource source;

    void setClip(const std::string& path);
    void setStream(const std::string& address, const std::string& caFile);

    // Opens the source and decodes the first picture; prepareCompleted follows, or errorReceived.
    void Prepare();
    void Play();  // prepares first when needed; playback starts once prepared
    void Pause(); // also while preparing: Play then starts it
    void Stop();  // drops the source's decoding; the next Play or Prepare starts from the beginning

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playRequested_ && prepared_ && !paused_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; } // kept after the end, until the next Prepare

    std::function<void()> prepareCompleted;
    std::function<void()> started;
    std::function<void()> paused;
    std::function<void()> resumed;
    std::function<void()> loopPointReached; // the last picture has shown
    std::function<void(const std::string&)> errorReceived;

    void update() override;
    void onDestroy() override;

private:
    enum class DecodeState { Idle, Opening, Ready, Failed };
    struct Session; // one decoding thread and what it shares with the main thread

    static void decode(Session& session, std::stop_token stop);
    void reportDecodeState();
    void advance(float dt);
    void notify(const std::function<void()>& handler) const;

    std::unique_ptr<Session> session_;
    bool prepared_ = false;
    bool playRequested_ = false;
    bool paused_ = false;
    bool startedNotified_ = false;
    double time_ = 0.0;
};

} // namespace engine
