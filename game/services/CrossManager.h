#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/net/HttpClient.h"
#include "engine/time/Routine.h"
#include "game/services/GameData.h"
#include "game/services/GameList.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Canvas;
class Image;
class RawImage;
class Text;
class Texture;
class VideoPlayer;
class WorkerThread;
} // namespace engine

namespace game {

// The cross-promotion panel: loads the publisher's game list once per run over HTTPS, plays the
// promoted games' videos one after another on the waiting and failure screens, and opens the shown
// game's tracking address on a tap.
class CrossManager : public engine::Component {
public:
    static constexpr float tapAnimationSpeed = 15.0F;
    static constexpr float tapAnimationScale = 1.05F;
    static constexpr const char* canvasName = "Cross Canvas";

    CrossManager();
    ~CrossManager() override;
    static CrossManager& Instance();

    void start() override;

    void ShowPromo();
    void HidePromo();
    bool IsPromoPlaying() const { return playing; }
    void LoadData();
    void OnFireButtonPressed();

    // Where the platform tells whether the device has a network; the desktop always has one.
    std::function<bool()> networkReachable = [] { return true; };
    bool runningOnAndroid = false;

    engine::Ref<engine::Canvas> ownCanvas;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    std::shared_ptr<engine::Texture> videoTexture;
    engine::Ref<engine::RawImage> rawImageVideo;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> gameName;
    engine::Ref<engine::Text> playText;

    std::optional<VideoContent> videoContent;
    std::string buttonColor;
    std::string buttonText;
    std::optional<GameData> currentGame;
    std::deque<GameData> queue;
    std::map<std::string, std::filesystem::path> videoClips; // shipped clips by name
    std::optional<GameList> games;
    bool playing = false;
    bool tapAnimating = false;
    std::string url;
    std::string content;

private:
    struct Download;
    engine::Routine DownloadRoutine();
    engine::Routine TapAnimation();
    engine::Routine ShowVideoDetails(std::string name, engine::Color color, std::string caption);
    void finishDownload(const engine::HttpClient::Result& result);
    void loadVideoClips(const std::filesystem::path& folder);
    void findPanelParts();
    void subscribePlayerEvents();
    void PrepareVideo();
    void refillQueue();
    void OnPrepareCompleted();
    void OnLoopPointReached();
    void OnErrorReceived();
    std::string applicationIdentifier() const;

    std::unique_ptr<engine::WorkerThread> worker_; // last: joined before what its jobs were given goes
};

} // namespace game
