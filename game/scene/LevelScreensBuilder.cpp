/*
 * Builds the object trees of the level loop's screens in code and leaves in Menus and
 * MiniGamesManager the references through which they are driven afterwards. The functions that
 * build() calls create their groups under the root, fill them through ScreenKit, bind the buttons
 * they have to methods of the two managers and hide the result. Parts that differ by mini-game go
 * through perMiniGame, which fills a list indexed by mini-game id. Build order is drawing order,
 * so build() also decides what covers what. Level labels start empty and join one shared list,
 * currentLevelText. The loading screen stands apart: it is returned still active, and no manager
 * receives it here.
 */
#include "game/scene/LevelScreensBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGameRegistry.h"
#include "game/flow/MiniGamesManager.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenAnimations.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"

#include <array>
#include <string>

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Ui;
using engine::Vector2;
using S = ScreenStyle;

namespace {

// Designer values of the level screens.
constexpr float tapToPlayY = 820.0F; // from the bottom edge, clear of the mini-games' consoles
// Under the level, two lines at most, narrow enough to keep clear of the backpack at the left.
constexpr float hintY = -430.0F; // from the top edge
constexpr Vector2 hintSize{600.0F, 130.0F};
constexpr float hintFont = 44.0F;
constexpr float tapToPlayFont = 84.0F;
constexpr Vector2 levelBadgeSize{420.0F, 110.0F};
constexpr engine::Color levelBadgeColor = engine::Color::hex(0x3D3B4F, 0.35F);
// The button is 300 wide and its centre lies 170 from the right edge, so 170 - 150 = 20 units stay
// free beside it. Widen it only together with this offset.
constexpr Vector2 skipButtonPlace{-170.0F, 200.0F}; // from the bottom-right corner
constexpr Vector2 skipButtonSize{300.0F, 130.0F};
// Above the win and loss cards, clear of them and of the top bar, so it never shows through a card.
constexpr Vector2 bannerPlace{0.0F, 640.0F};
constexpr Vector2 bannerSize{660.0F, 240.0F}; // clear of the backpack at the left
// Centred at -20, the win card reaches up to -20 + 520 = 500, and the banner's lower edge is at
// 640 - 120 = 520. That gap of 20 is all there is: a card more than 40 taller would run into the
// banner.
constexpr Vector2 winCardSize{S::cardWidth, 1040.0F};
constexpr Vector2 lossCardSize{S::cardWidth, 760.0F};
// Placed at the centre, this card spans 560 to -560 and so covers the loss card beneath it, which
// spans 360 to -400. Keep it the taller of the two, or the loss card shows around it.
constexpr Vector2 secondChanceCardSize{S::cardWidth, 1120.0F};
constexpr Vector2 cardPlace{0.0F, -20.0F};
// Offsets from a top edge are negative and go down; offsets from a bottom edge are positive and go
// up.
constexpr float cardTitleY = -120.0F; // from the card's top edge
constexpr float cardLevelY = -215.0F; // from the card's top edge
constexpr float cardButtonY = 130.0F; // from the card's bottom edge
constexpr float winStarsY = -100.0F;  // from the win card's top edge
constexpr float winTitleY = -235.0F;
constexpr float winLevelY = -330.0F;
constexpr float dialSize = 400.0F;
// The face covers the middle of the dial, which leaves a ring (400 - 320) / 2 = 40 units wide
// where the countdown can be seen.
constexpr float dialFaceSize = 320.0F;
constexpr float dialY = 70.0F;
constexpr Vector2 noThanksSize{420.0F, S::fingerTarget};
constexpr float secondChanceButtonY = 310.0F; // from the card's bottom edge
constexpr float noThanksY = 115.0F;
constexpr Vector2 loadingBarSize{600.0F, 44.0F};
constexpr float loadingBarInset = 6.0F;

// Callers pass c_str() of the returned temporary, which lives only until the end of the full
// expression. That is enough for the call itself, but the pointer must not be stored.
std::string numbered(const char* name, int i) {
    return name + std::to_string(i);
}

// Hands back the same object, so a screen can be hidden and stored in one statement.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// The default height suits the loss and second-chance cards; the win card passes a lower one to
// make room for its stars.
engine::Text& cardTitle(Transform& card, const char* text, float fromTop = cardTitleY) {
    return ScreenKit::label(card, "Title", Ui::at({0.5F, 1.0F}, {0.0F, fromTop}, {800.0F, 110.0F}), text,
                            S::headingFont, S::ink, true);
}

// Made with no text: the caller has to put the returned label in currentLevelText, or it stays
// blank.
engine::Text& cardLevel(Transform& card, float fromTop = cardLevelY) {
    return ScreenKit::label(card, "LevelText", Ui::at({0.5F, 1.0F}, {0.0F, fromTop}, {600.0F, 70.0F}), "",
                            S::bodyFont, S::mutedInk);
}

// Three stars at the top of the win card, the middle one larger.
void stars(Transform& card) {
    GameObject& row =
        ScreenKit::group(card, "Stars", Ui::at({0.5F, 1.0F}, {0.0F, winStarsY}, {420.0F, 130.0F}));
    // The stars sit at x = -140, 0 and 140. The outer ones are lowered by 15 so that all three
    // share a base line: 0 - 65 for the middle one and -15 - 50 for the others both give -65.
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 130.0F : 100.0F;
        const float y = i == 1 ? 0.0F : -15.0F;
        ScreenKit::picture(row.transform(), numbered("Star", i).c_str(),
                           Ui::at({0.5F, 0.5F}, {(static_cast<float>(i) - 1.0F) * 140.0F, y}, {size, size}),
                           S::white, S::star);
    }
}

// An end-of-level banner: the mini-game's name over one big word, popping in when shown.
GameObject& overlay(Transform& parent, const std::string& name, engine::Color color, const char* word,
                    const char* miniGame, const ScreenAnimations::Controller& popIn) {
    GameObject& screen = ScreenKit::group(parent, name.c_str());
    // The name "Banner" has to match the one given to ScreenAnimations::popIn in overlays(),
    // because the animator sits on the parent group and not on the banner itself.
    engine::Image& banner = ScreenKit::picture(
        screen.transform(), "Banner", Ui::at({0.5F, 0.5F}, bannerPlace, bannerSize), color, S::rounded);
    banner.gameObject().addComponent<engine::CanvasGroup>();
    ScreenKit::dropShadow(banner.gameObject());
    ScreenKit::label(banner.transform(), "Name", Ui::at({0.5F, 1.0F}, {0.0F, -50.0F}, {600.0F, 60.0F}),
                     miniGame, S::bodyFont, S::white, true);
    ScreenKit::label(banner.transform(), "Word", Ui::at({0.5F, 0.5F}, {0.0F, -30.0F}, {600.0F, 120.0F}), word,
                     S::bannerFont, S::white, true);
    screen.addComponent<engine::Animator>(popIn);
    return hidden(screen);
}

} // namespace

// Returns the label and not the pill, since the text is what the level loop needs; the pill stays
// reachable as the label's parent.
engine::Text& LevelScreensBuilder::levelBadge(Transform& parent, float fromTop) {
    engine::Image& pill =
        ScreenKit::picture(parent, "LevelBadge", Ui::at({0.5F, 1.0F}, {0.0F, fromTop}, levelBadgeSize),
                           levelBadgeColor, S::pill);
    return ScreenKit::label(pill.transform(), "LevelText", Ui::stretch(), "", S::levelFont, S::white, true);
}

void LevelScreensBuilder::build(Transform& root, Menus& menus, MiniGamesManager& loop,
                                const MiniGameRegistry& miniGames) {
    waiting(root, menus, loop, miniGames);
    playing(root, menus, loop, miniGames);
    winScreen(root, menus, loop);
    lossScreen(root, menus, loop);
    secondChance(root, menus, loop);
    // Over the end screens' dimmers: a banner stays bright above its card.
    overlays(root, menus, miniGames);
}

namespace {
// A part of a screen for every id, hidden; an id without a mini-game shows mini-game 0's, as it
// plays it.
template <class Build>
void perMiniGame(const MiniGameRegistry& miniGames, Menus::ObjectList& parts, const Build& build) {
    // Drops earlier contents and makes one empty reference for each slot, so the writes by id
    // below stay in range as long as every registered id is under miniGameSlots.
    parts.assign(miniGameSlots, {});
    for (const MiniGameEntry* entry : miniGames.entries()) {
        // The part is hidden on its own, apart from the screen that may hold it, so that one
        // mini-game's part can be shown without the others.
        parts[static_cast<std::size_t>(entry->id)] = hidden(build(*entry));
    }
    // Slots without a mini-game become second references to slot 0's part, not copies: showing or
    // hiding through one of them acts on the shared object. Copying in place works because a
    // registered id maps to itself and slot 0 is never replaced by another part. Mini-game 0 must
    // therefore be registered, or the slots that fall back to it stay empty.
    for (int id = 0; id < miniGameSlots; ++id) {
        parts[static_cast<std::size_t>(id)] = parts[static_cast<std::size_t>(miniGames.played(id))];
    }
}
} // namespace

void LevelScreensBuilder::waiting(Transform& root, Menus& menus, MiniGamesManager& loop,
                                  const MiniGameRegistry& miniGames) {
    GameObject& screen = ScreenKit::group(root, "WaitingToPlayMenu", Ui::stretch(), true);
    // The waiting and playing screens each own a badge at the same height, so the level number
    // does not jump when one screen gives way to the other.
    loop.currentLevelText.emplace_back(levelBadge(screen.transform(), S::levelTextY));
    engine::Text& tap = ScreenKit::label(screen.transform(), "TapToPlay",
                                         Ui::at({0.5F, 0.0F}, {0.0F, tapToPlayY}, {800.0F, 130.0F}),
                                         "Tap to play", tapToPlayFont, S::white, true);
    ScreenKit::outline(tap.gameObject());
    tap.gameObject().addComponent<engine::Animator>(ScreenAnimations::pulse(""));
    // The parts are children of the waiting screen, so a hint is visible only while both the
    // screen and its own part are active.
    perMiniGame(miniGames, menus.waitingToPlayMenus, [&](const MiniGameEntry& entry) -> GameObject& {
        GameObject& part = ScreenKit::group(screen.transform(), numbered("WaitingPart", entry.id).c_str());
        engine::Text& hint =
            ScreenKit::label(part.transform(), "Hint", Ui::at({0.5F, 1.0F}, {0.0F, hintY}, hintSize),
                             entry.hint, hintFont, S::white, true);
        ScreenKit::outline(hint.gameObject());
        return part;
    });
    menus.waitingToPlayMenu = hidden(screen);
}

void LevelScreensBuilder::playing(Transform& root, Menus& menus, MiniGamesManager& loop,
                                  const MiniGameRegistry& miniGames) {
    GameObject& screen = ScreenKit::group(root, "PlayingMenu");
    loop.currentLevelText.emplace_back(levelBadge(screen.transform(), S::levelTextY));
    perMiniGame(miniGames, menus.playingMenus, [&](const MiniGameEntry& entry) -> GameObject& {
        GameObject& part = ScreenKit::group(screen.transform(), numbered("PlayingPart", entry.id).c_str());
        // A mini-game may have no widgets. Its part is created all the same, so its slot in
        // playingMenus is never empty.
        if (entry.playingWidgets) {
            entry.playingWidgets(part.transform());
        }
        return part;
    });
    // One call yields several pieces: the button, the video mark, which Menus keeps, and the
    // unavailable marker, which joins the list that the other video buttons also feed.
    const auto skip = ScreenKit::videoButton(screen.transform(), "SkipLevelButton",
                                             Ui::at({1.0F, 0.0F}, skipButtonPlace, skipButtonSize), S::purple,
                                             "Skip", S::buttonFont);
    ScreenKit::onClick(skip.button, menus, &Menus::skipLevelVideo);
    // Hidden separately from the screen, so activating the playing menu does not bring up the skip
    // button; Menus has to show it by itself.
    menus.skipLevelButton = hidden(skip.button.gameObject());
    menus.skipLevelVideoImage = skip.mark;
    loop.moviesNotAvailable.emplace_back(skip.unavailable);
    menus.playingMenu = hidden(screen);
}

void LevelScreensBuilder::overlays(Transform& root, Menus& menus, const MiniGameRegistry& miniGames) {
    // One controller is built here and given to every banner, wins and losses alike, so a change
    // to it alters them all.
    const auto popIn = ScreenAnimations::popIn("Banner");
    // The banners hang directly under the root and not under the win or loss screen, so they can
    // be shown before that screen or without it.
    perMiniGame(miniGames, menus.miniGameCompletedMenus, [&](const MiniGameEntry& entry) -> GameObject& {
        return overlay(root, numbered("WinOverlay", entry.id), S::winRibbon, "Complete!", entry.title.c_str(),
                       popIn);
    });
    perMiniGame(miniGames, menus.miniGameFailedMenus, [&](const MiniGameEntry& entry) -> GameObject& {
        return overlay(root, numbered("LossOverlay", entry.id), S::lossRibbon, "Oops!", entry.title.c_str(),
                       popIn);
    });
}

// The card is laid out from three anchors: stars, title and level from the top edge, reward and
// triple button from the centre, and the continue button from the bottom edge. A change of card
// height therefore shifts these groups against each other, and the gaps need checking again.
void LevelScreensBuilder::winScreen(Transform& root, Menus& menus, MiniGamesManager& loop) {
    GameObject& screen = ScreenKit::group(root, "MiniGameCompletedMenu", Ui::stretch(), true);
    ScreenKit::backdrop(screen.transform());
    Transform& card =
        ScreenKit::card(screen.transform(), "WinCard", winCardSize, cardPlace, S::cream).transform();
    stars(card);
    cardTitle(card, "Great job!", winTitleY);
    loop.currentLevelText.emplace_back(cardLevel(card, winLevelY));

    // The group is 520 wide. The icon takes 10 to 140 and the amount 150 to 520, aligned left, so
    // a short number stays next to the coin.
    GameObject& reward =
        ScreenKit::group(card, "Reward", Ui::at({0.5F, 0.5F}, {0.0F, 60.0F}, {520.0F, 150.0F}));
    ScreenKit::picture(reward.transform(), "CoinIcon", Ui::at({0.0F, 0.5F}, {75.0F, 0.0F}, {130.0F, 130.0F}),
                       S::white, S::coin);
    loop.coinsWonText.emplace_back(ScreenKit::label(
        reward.transform(), "CoinsWonText", Ui::at({1.0F, 0.5F}, {-185.0F, 0.0F}, {370.0F, 140.0F}), "",
        S::bannerFont, S::darkGold, true, engine::Text::Alignment::MiddleLeft));
    // The whole group is registered, so whatever Menus does with it applies to the coin and the
    // amount together.
    menus.watchAndGetCoins.emplace_back(reward);

    const auto triple =
        ScreenKit::videoButton(card, "TripleButton", Ui::at({0.5F, 0.5F}, {0.0F, -140.0F}, S::bigButton),
                               S::orange, "Get x3", S::buttonFont);
    // This video request goes to the level loop, which also holds the coin texts; the skip and
    // second-chance videos go to Menus instead.
    ScreenKit::onClick(triple.button, loop, &MiniGamesManager::rewardedVideo);
    loop.moviesNotAvailable.emplace_back(triple.unavailable);
    engine::Button& next =
        ScreenKit::button(card, "ContinueButton", Ui::at({0.5F, 0.0F}, {0.0F, cardButtonY}, S::button),
                          S::green, "Continue", S::buttonFont);
    ScreenKit::onClick(next, loop, &MiniGamesManager::continueGame);
    menus.miniGameCompletedMenu = hidden(screen);
}

// Uses the default title and level heights, as this card has no stars. Its level label joins the
// same list as those of the waiting, playing and win screens.
void LevelScreensBuilder::lossScreen(Transform& root, Menus& menus, MiniGamesManager& loop) {
    GameObject& screen = ScreenKit::group(root, "MiniGameFailedMenu", Ui::stretch(), true);
    ScreenKit::backdrop(screen.transform());
    Transform& card =
        ScreenKit::card(screen.transform(), "LossCard", lossCardSize, cardPlace, S::cream).transform();
    cardTitle(card, "Level failed");
    loop.currentLevelText.emplace_back(cardLevel(card));
    ScreenKit::label(card, "Message", Ui::at({0.5F, 0.5F}, {0.0F, -10.0F}, {800.0F, 80.0F}),
                     "Give it another go!", S::bodyFont, S::mutedInk);
    engine::Button& retry =
        ScreenKit::button(card, "RetryButton", Ui::at({0.5F, 0.0F}, {0.0F, cardButtonY}, S::button), S::blue,
                          "Retry", S::buttonFont);
    ScreenKit::onClick(retry, loop, &MiniGamesManager::retry);
    menus.miniGameFailedMenu = hidden(screen);
}

// Over the loss screen: a dial that empties in 5 s, the video button, and the decline button that
// the countdown brings up after 2 s.
void LevelScreensBuilder::secondChance(Transform& root, Menus& menus, MiniGamesManager& loop) {
    GameObject& screen = ScreenKit::group(root, "SecondChanceMenu");
    ScreenKit::backdrop(screen.transform());
    Transform& card =
        ScreenKit::card(screen.transform(), "SecondChanceCard", secondChanceCardSize, {}, S::cream)
            .transform();
    cardTitle(card, "Second chance!");
    ScreenKit::label(card, "Message", Ui::at({0.5F, 1.0F}, {0.0F, -215.0F}, {800.0F, 70.0F}),
                     "Keep your progress", S::bodyFont, S::mutedInk);

    // Children are drawn in the order they are made: grey back, orange fill, cream face, heart.
    // The face has to come after the fill, or the dial would look like a full disc and not a ring.
    GameObject& dial =
        ScreenKit::group(card, "Dial", Ui::at({0.5F, 0.5F}, {0.0F, dialY}, {dialSize, dialSize}));
    ScreenKit::picture(dial.transform(), "DialBack", Ui::stretch(), S::grey, S::circle);
    engine::Image& fill =
        ScreenKit::picture(dial.transform(), "DialFill", Ui::stretch(), S::orange, S::circle);
    // Radial filling makes the visible slice follow the image's fill amount. The amount is not set
    // here; the reference stored in secondChanceFill is how Menus reaches it during the countdown.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Radial360;
    fill.fillOrigin = 2; // from the top
    fill.fillClockwise = true;
    menus.secondChanceFill = fill;
    ScreenKit::picture(dial.transform(), "DialFace", Ui::at({0.5F, 0.5F}, {}, {dialFaceSize, dialFaceSize}),
                       S::cream, S::circle);
    ScreenKit::picture(dial.transform(), "Heart", Ui::at({0.5F, 0.5F}, {}, {150.0F, 150.0F}), S::white,
                       S::heart);

    const auto revive = ScreenKit::videoButton(
        card, "SecondChanceButton", Ui::at({0.5F, 0.0F}, {0.0F, secondChanceButtonY}, S::bigButton),
        S::orange, "Continue", S::buttonFont);
    ScreenKit::onClick(revive.button, menus, &Menus::secondChanceClickVideo);
    loop.moviesNotAvailable.emplace_back(revive.unavailable);

    // A plain button in the clear colour, so that only its muted label is seen and the video
    // button above it stands out.
    engine::Button& decline = Ui::createButton(
        card, "NoThanksButton", Ui::at({0.5F, 0.0F}, {0.0F, noThanksY}, noThanksSize), S::clear);
    ScreenKit::label(decline.transform(), "Label", Ui::stretch(), "No thanks", S::bodyFont, S::mutedInk);
    ScreenKit::onClick(decline, menus, &Menus::miniGameFailedDidntChooseSecondChance);
    // Hidden by itself as well as with the screen: opening the offer must not show the decline
    // button at once.
    menus.noThanksButton = hidden(decline.gameObject());
    menus.secondChanceMenu = hidden(screen);
}

// Unlike the other screens this one is not hidden, so it covers the game from the moment it is
// built; taking it away is up to the caller.
engine::GameObject& LevelScreensBuilder::loading(Transform& parent) {
    GameObject& screen = ScreenKit::group(parent, "LoadingMenu");
    engine::Image& sky =
        ScreenKit::picture(screen.transform(), "Background", ScreenKit::wholeScreen(), S::sky);
    sky.raycastTarget = true; // nothing below is reachable while loading
    engine::Text& title =
        ScreenKit::label(screen.transform(), "Title", Ui::at({0.5F, 0.62F}, {}, {1000.0F, 240.0F}), "Recess",
                         S::titleFont, S::white, true);
    ScreenKit::dropShadow(title.gameObject());
    engine::Image& bar =
        ScreenKit::picture(screen.transform(), "LoadingBar", Ui::at({0.5F, 0.38F}, {}, loadingBarSize),
                           S::white.withAlpha(0.5F), S::pill);
    // Anchored to the whole bar and reduced by 6 on each side: 600 x 44 becomes 588 x 32. The
    // pivot is on the left edge, so the fill keeps its left end in place when its width or
    // horizontal scale changes.
    const Ui::Placement fromLeft{.anchorMin = {0.0F, 0.0F},
                                 .anchorMax = {1.0F, 1.0F},
                                 .position = {loadingBarInset, 0.0F},
                                 .size = {-2.0F * loadingBarInset, -2.0F * loadingBarInset},
                                 .pivot = {0.0F, 0.5F}};
    ScreenKit::picture(bar.transform(), "Fill", fromLeft, S::white, S::pill);
    ScreenKit::label(screen.transform(), "LoadingText",
                     Ui::at({0.5F, 0.38F}, {0.0F, -80.0F}, {600.0F, 70.0F}), "Loading", S::bodyFont, S::white,
                     true);
    // The path names the bar and its fill as created above; renaming either object means changing
    // it here too.
    screen.addComponent<engine::Animator>(ScreenAnimations::loadingSweep("LoadingBar/Fill"));
    return screen;
}

} // namespace game
