/*
 * Shows a panel that plays promotional videos for other games and opens a game's address when
 * tapped. At start a routine fetches a JSON list on a worker thread and parses it into `games`;
 * until that succeeds the panel stays hidden. PrepareVideo takes the next game from `queue` and
 * starts the player, whose events drive the rest: a prepared video is shown, while a finished or
 * failed one leads to the next. `playing` records whether the panel is wanted, even while a video
 * is still preparing.
 */
#include "game/services/CrossManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/services/ServiceHost.h"
#include "engine/services/WorkerThread.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "game/common/SceneInstance.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAds.h"
#include "game/services/TrackingAddress.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>

namespace game {
namespace {

// The panel's button when the document's colour code does not parse.
constexpr engine::Color fallbackButtonColor = engine::Color::hex(0x2ECC71);

// "#RRGGBB" or "#RRGGBBAA", as HTML writes them.
std::optional<engine::Color> parseHtmlColor(const std::string& code) {
    // The whole shape is checked first, so the std::stoul calls below cannot throw. The cast
    // matters because isxdigit is undefined for negative char values.
    const bool shaped = (code.size() == 7 || code.size() == 9) && code[0] == '#' &&
                        std::all_of(code.begin() + 1, code.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    if (!shaped) {
        return std::nullopt;
    }
    const auto rgb = static_cast<std::uint32_t>(std::stoul(code.substr(1, 6), nullptr, 16));
    // Two further digits give the opacity: "80" is 128 / 255, about 0.5. Six-digit codes are
    // opaque.
    const float alpha =
        code.size() == 9 ? static_cast<float>(std::stoul(code.substr(7, 2), nullptr, 16)) / 255.0F : 1.0F;
    return engine::Color::hex(rgb, alpha);
}

// Shortens an address for the log: "a/b/list.json" becomes "list.json", and text without a slash
// is returned whole.
std::string lastSegment(const std::string& address) {
    const std::size_t slash = address.find_last_of('/');
    return slash == std::string::npos ? address : address.substr(slash + 1);
}

// The list must not be empty, and the index relies on range() leaving out its upper bound. The
// result refers into the list, so it lasts only as long as the list is unchanged.
template <class T> const T& drawOne(engine::Scene& scene, const std::vector<T>& items) {
    return items[static_cast<std::size_t>(scene.random().range(0, static_cast<int>(items.size())))];
}

} // namespace

// Shared by the worker and the waiting routine. The worker writes `result` before setting the
// atomic `done`, so a reader that sees `done` also sees the complete result.
struct CrossManager::Download {
    std::atomic<bool> done{false};
    engine::HttpClient::Result result;
};

CrossManager::CrossManager() = default;

CrossManager::~CrossManager() = default;

CrossManager& CrossManager::Instance() {
    return sceneInstance<CrossManager>("CrossManager");
}

// The address must be set before LoadData reads it, and the panel parts must be found before the
// player's events are connected.
void CrossManager::start() {
    url = GameConfig::Instance().settings.crossPromoUrl;
    LoadData();
    findPanelParts();
    loadVideoClips(GameConfig::Instance().settings.crossVideoFolder);
    queue.clear();
    subscribePlayerEvents();
}

void CrossManager::findPanelParts() {
    ownCanvas = gameObject().getComponentInChildren<engine::Canvas>(true);
    if (ownCanvas) {
        // Hidden until a video is ready to play.
        ownCanvas->setEnabled(false);
    }
    videoPlayer = gameObject().getComponentInChildren<engine::VideoPlayer>(true);
    rawImageVideo = gameObject().getComponentInChildren<engine::RawImage>(true);
    // The player draws into a texture that the raw image displays, so both are needed. The texture
    // takes its size from the image's rectangle.
    if (rawImageVideo && videoPlayer) {
        const engine::Vector2 size =
            rawImageVideo->gameObject().getComponent<engine::RectTransform>()->rect().size();
        videoTexture = engine::Texture::create(static_cast<int>(size.x), static_cast<int>(size.y));
        videoTexture->wrapMode = engine::Texture::WrapMode::Clamp;
        videoPlayer->targetTexture = videoTexture;
        rawImageVideo->texture = videoTexture;
        rawImageVideo->color = engine::Color::white();
    }
    // Parts are recognised by object name; a missing one stays unset and is skipped later. With
    // duplicate names the last one found wins.
    for (engine::Text* text : gameObject().getComponentsInChildren<engine::Text>(true)) {
        if (text->gameObject().name() == "Game Name") {
            gameName = *text;
        } else if (text->gameObject().name() == "Play Text") {
            playText = *text;
        }
    }
    for (engine::Image* image : gameObject().getComponentsInChildren<engine::Image>(true)) {
        if (image->gameObject().name() == "Fake Button") {
            buttonImage = *image;
        }
    }
}

void CrossManager::loadVideoClips(const std::filesystem::path& folder) {
    videoClips.clear();
    // With the error code, opening a missing folder yields no entries instead of throwing, and
    // every video is then streamed.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".mp4") {
            // The key is the file name without its extension, matching the video names in the
            // downloaded list.
            videoClips[entry.path().stem().string()] = entry.path();
        }
    }
}

void CrossManager::subscribePlayerEvents() {
    if (!videoPlayer) {
        return;
    }
    // The handlers capture `this`, so they may run only while this manager exists.
    videoPlayer->loopPointReached = [this] { OnLoopPointReached(); };
    videoPlayer->prepareCompleted = [this] { OnPrepareCompleted(); };
    videoPlayer->errorReceived = [this](const std::string&) { OnErrorReceived(); };
}

void CrossManager::LoadData() {
    if (url.empty()) {
        engine::Log::line("cross promotion: no document address; the panel stays hidden");
        return;
    }
    // The worker is kept, so a repeated LoadData reuses its thread.
    if (!worker_) {
        worker_ = std::make_unique<engine::WorkerThread>();
    }
    startRoutine(DownloadRoutine());
}

engine::Routine CrossManager::DownloadRoutine() {
    // Looks again each frame until there is a network, without blocking the game.
    while (!networkReachable()) {
        co_await engine::WaitForFrame{};
    }
    // Shared ownership keeps the result alive for the worker even if this routine is dropped
    // before the request ends.
    auto pending = std::make_shared<Download>();
    engine::HttpClient::Options options;
    options.httpsOnly = true; // the document decides what the panel opens: its origin must be proven
    options.caFile = GameConfig::Instance().settings.trustedCaFile;
    // Everything the job needs is captured by value, so the worker thread never reads this
    // object's fields.
    worker_->post([pending, client = engine::HttpClient(options), address = url](std::stop_token stop) {
        pending->result = client.get(address, std::move(stop));
        pending->done = true;
    });
    while (!pending->done) {
        co_await engine::WaitForFrame{};
    }
    finishDownload(pending->result);
}

void CrossManager::finishDownload(const engine::HttpClient::Result& result) {
    if (!result.ok) {
        engine::Log::line(lastSegment(url) + ": Error: " + result.error);
        return;
    }
    engine::Log::line("Requested with success!");
    content = result.body;
    // A body with the lower-case text "error" anywhere in it is dropped before parsing, and
    // `games` keeps its earlier value.
    if (content.find("error") != std::string::npos) {
        return;
    }
    games = GameList::parse(content);
    if (!games) {
        engine::Log::line(lastSegment(url) + ": Error: the document is not JSON");
    }
}

void CrossManager::ShowPromo() {
    // Does nothing without a list, while the panel is already wanted, or when QuilloAds does not
    // allow a start.
    if (!games || playing || !QuilloAds::Instance().canStart) {
        return;
    }
    // A paused video resumes where HidePromo left it. Otherwise a new one is prepared, and the
    // canvas stays off until OnPrepareCompleted.
    if (videoPlayer && videoPlayer->isPaused()) {
        if (ownCanvas) {
            ownCanvas->setEnabled(true);
        }
        videoPlayer->Play();
    } else {
        PrepareVideo();
    }
    playing = true;
}

// Pauses rather than stops, so the next ShowPromo can resume. If a video is still preparing,
// clearing `playing` makes OnPrepareCompleted leave it paused and hidden.
void CrossManager::HidePromo() {
    if (videoPlayer) {
        videoPlayer->Pause();
    }
    if (ownCanvas) {
        ownCanvas->setEnabled(false);
    }
    playing = false;
}

void CrossManager::refillQueue() {
    std::vector<GameData*> ordered;
    for (GameData& game : games->gameData) {
        ordered.push_back(&game);
    }
    // Sorts pointers, so the list itself keeps its order; games with equal index stay in document
    // order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const GameData* a, const GameData* b) { return a->index < b->index; });
    const std::string own = applicationIdentifier();
    for (GameData* game : ordered) {
        // Leaves out the running game itself and, on Android, games not offered there.
        if ((runningOnAndroid && !game->availableOnAndroid) || game->bundleID == own) {
            continue;
        }
        // Trims the stored list itself, so videos marked unavailable are gone for later refills
        // too. A game left without videos is not queued, which lets PrepareVideo draw one without
        // checking.
        std::erase_if(game->videos, [](const VideoContent& video) { return !video.available; });
        if (!game->videos.empty()) {
            queue.push_back(*game);
        }
    }
}

void CrossManager::PrepareVideo() {
    if (!games) {
        return;
    }
    // Each game gets one turn before the list starts over. If the refill finds nothing suitable,
    // no video is prepared.
    if (queue.empty()) {
        refillQueue();
    }
    if (queue.empty() || !videoPlayer) {
        return;
    }
    currentGame = queue.front();
    queue.pop_front();
    videoContent = drawOne(scene(), currentGame->videos);
    // The name only picks among the shipped clips; it never becomes part of a path.
    const auto clip = videoClips.find(videoContent->name);
    // A shipped clip with the same name is preferred; only without one is the video streamed from
    // its link.
    if (clip != videoClips.end()) {
        videoPlayer->setClip(clip->second.string());
    } else {
        videoPlayer->setStream(videoContent->link, GameConfig::Instance().settings.trustedCaFile);
    }
    // The work continues in OnPrepareCompleted or OnErrorReceived.
    videoPlayer->Prepare();
}

void CrossManager::OnPrepareCompleted() {
    // The drawn code is kept without '#' because the tap label uses it in that form. An empty list
    // gives just "#" below, which fails to parse and selects the fallback colour.
    buttonColor = games->Colors.empty() ? std::string() : drawOne(scene(), games->Colors);
    const engine::Color color = parseHtmlColor("#" + buttonColor).value_or(fallbackButtonColor);
    buttonText = games->PlayNow.empty() ? std::string() : drawOne(scene(), games->PlayNow);
    // The texts are set even when the panel is hidden, so they already match the video when it is
    // shown later.
    startRoutine(ShowVideoDetails(currentGame->gameName, color, buttonText));
    if (!playing) {
        // Hidden while it prepared (a level started): it waits, paused, for the next show.
        videoPlayer->Pause();
        return;
    }
    if (ownCanvas) {
        ownCanvas->setEnabled(true);
    }
    videoPlayer->Play();
}

// Takes its arguments by value because it resumes a frame later, when references to the caller's
// locals would no longer be valid.
engine::Routine CrossManager::ShowVideoDetails(std::string name, engine::Color color, std::string caption) {
    co_await engine::WaitForFrame{};
    if (gameName) {
        gameName->setText(std::move(name));
    }
    if (buttonImage) {
        buttonImage->color = color;
    }
    if (playText) {
        playText->setText(std::move(caption));
    }
}

void CrossManager::OnLoopPointReached() {
    // Only a panel still on show moves on to the next video.
    if (playing) {
        PrepareVideo();
    }
}

void CrossManager::OnErrorReceived() {
    // The failed game has already left the queue, so this tries the next one.
    PrepareVideo();
}

void CrossManager::OnFireButtonPressed() {
    // A tap counts only once a game and a video have been chosen.
    if (!games || !currentGame || !videoContent) {
        return;
    }
    // The label combines the button's colour, its caption and the video's name as they were last
    // drawn.
    const std::string label = TrackingAddress::label(buttonColor, buttonText, videoContent->name);
    const TrackingAddress::Result address =
        TrackingAddress::build(currentGame->clickTrackerURL, applicationIdentifier(), label);
    if (address.error.empty()) {
        scene().system<engine::ServiceHost>().openUrl(address.address);
    } else {
        engine::Log::line("cross promotion: " + address.error + "; nothing opened");
    }
    // Further taps still open the address but do not start a second animation over the running
    // one.
    if (!tapAnimating) {
        startRoutine(TapAnimation());
    }
}

engine::Routine CrossManager::TapAnimation() {
    tapAnimating = true;
    // The canvas's first child is the part that pulses. Without one the routine still runs its
    // course, so `tapAnimating` is cleared in the end.
    engine::Transform* button = ownCanvas && !ownCanvas->transform().children().empty()
                                    ? ownCanvas->transform().children().front()
                                    : nullptr;
    // Out to the tap scale, then back to 1.
    const std::array<std::pair<float, float>, 2> halves{
        {{1.0F, tapAnimationScale}, {tapAnimationScale, 1.0F}}};
    for (const auto& [from, to] : halves) {
        for (float fraction = 0.0F; fraction < 1.0F;) {
            // Capping the fraction at 1 makes each half end exactly on its target, however long
            // the last frame was, so the button returns to scale 1.
            fraction = std::min(1.0F, fraction + tapAnimationSpeed * scene().clock().frameDeltaTime());
            if (button != nullptr) {
                const float scale = from + (to - from) * fraction;
                button->setLocalScale({scale, scale, scale});
            }
            co_await engine::WaitForFrame{};
        }
    }
    tapAnimating = false;
}

std::string CrossManager::applicationIdentifier() const {
    return GameConfig::Instance().settings.applicationIdentifier;
}

} // namespace game
