/*
 * Builds the interface of the kid-room shop and wires it to its managers: the room arrows and the
 * decorate and locked buttons, the paged decoration panel, the menu of the object shop, and the
 * badge with its hint on the game's shop button. Each builder creates objects, hooks their clicks
 * to a manager and stores references in that manager or in a display component, mostly in lists
 * whose order is the object's number. Pictures, pills and menus start hidden and are left for
 * those components to show. The manager must already hold its room prices when the build starts,
 * because the locked button prints one.
 */
#include "game/scene/KidRoomShopBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/flow/CoinManager.h"
#include "game/flow/Menus.h"
#include "game/kidroom/KidRoomManager.h"
#include "game/kidroom/KidRoomRewardObject.h"
#include "game/kidroom/KidRoomShopDisplay.h"
#include "game/kidroom/ShopDisplay.h"
#include "game/kidroom/ShopManager.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/scene/KidRoomContent.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Ui;
using engine::Vector2;
using S = ScreenStyle;
using Model = KidRoomContent::Model;

namespace {

// Designer values of the shop interface, in canvas units of the 1080 x 1920 reference.
constexpr int entriesPerPage = 6;
// Six entries per page in three columns give two rows. A change to either number also needs new
// spacings, because entry() centres its columns on the assumption that there are three.
constexpr int pageColumns = 3;
// The sizes fit together: three entries take 2 x 315 + 290 = 920 of the 1020 width, and the two
// rows, centred at 195 and -205, reach from 385 down to -395 inside a half height of 450.
constexpr Vector2 panelSize{1020.0F, 900.0F};
constexpr Vector2 panelPlace{0.0F, -190.0F}; // from the screen's centre
constexpr Vector2 entrySize{290.0F, 380.0F};
constexpr float entrySpacingX = 315.0F;
constexpr float entryRowY = 195.0F;
constexpr float entrySpacingY = 400.0F;
constexpr Vector2 previewSize{210.0F, 190.0F};
constexpr Vector2 pricePillSize{250.0F, 76.0F};
// Measured from the entry's centre. The 76 high pill covers -173 to -97, which keeps it below the
// preview, whose box ends at -55.
constexpr float pricePillY = -135.0F;
constexpr Vector2 arrowSize{130.0F, 130.0F};
constexpr Vector2 roomButtonSize{440.0F, 170.0F};
constexpr Vector2 roomButtonPlace{70.0F, S::bottomRowY};
constexpr Vector2 objectMenuSize{1000.0F, 640.0F};
constexpr float nameFont = 32.0F;
constexpr float priceFont = 40.0F;

// The two looks of the entries, alternating over the grid.
const std::vector<Color> entryBackgrounds{Color::hex(0xFFF8EC), Color::hex(0xE8F4FF)};
// Keep both lists as long as entryBackgrounds. An entry's buttonType is its number modulo the
// background count, and the pills create one look for each colour listed here.
const std::vector<Color> canBuyLooks{S::green, Color::hex(0x3FB8A0)};
const std::vector<Color> noMoneyLooks{S::grey, Color::hex(0xB9B4CC)};

// Hides the object and returns it, so a caller can build, hide and store in one expression.
// Children are added while it is still active.
GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// Makes names such as "Entry7" that tests and code can look up. Where a caller takes c_str() of
// the result, the text lives only until the end of that statement.
std::string numbered(const char* name, std::size_t i) {
    return name + std::to_string(i);
}

// Connects a click to a manager method that takes a number, fixed when the button is built. The
// listener holds a Ref, not a plain reference, and tests it on each click, so the click does
// nothing once the Ref is empty.
template <class C> void onClickWith(engine::Button& button, C& target, void (C::*operation)(int), int value) {
    const engine::Ref<C> ref(target);
    button.onClick.addListener([ref, operation, value] {
        if (ref) {
            (ref.get()->*operation)(value);
        }
    });
}

// Chooses the flat sprite that stands for a shape seen from the front. Cylinders, cones and both
// kinds of box share the rounded rectangle, so what sets them apart in a picture is their size and
// colour.
const char* spriteOf(Props::Shape shape) {
    switch (shape) {
    case Props::Shape::Sphere:
        return S::circle;
    case Props::Shape::Capsule:
        return S::pill;
    default:
        return S::rounded;
    }
}

// A part seen from the front (x, y) or from above (x, z): its centre and size in model units.
struct Flat {
    Vector2 centre;
    Vector2 size;
    // Larger means farther from the viewer, in both views. picture() sorts by this value.
    float depth; // drawn far to near
    Color color;
    const char* sprite;
};

// Projects one part onto the picture plane by dropping the axis that points at the viewer and
// keeping it as depth.
Flat flatten(const KidRoomContent::Part& part, KidRoomContent::View view) {
    // These two shapes store half their height in size.y, so the front view doubles it: the
    // chair's post with 0.45 becomes 0.9 high.
    const bool tall = part.shape == Props::Shape::Cylinder || part.shape == Props::Shape::Capsule;
    if (view == KidRoomContent::View::Top) {
        // From above, z becomes the vertical axis and the height is negated, so that higher parts
        // count as nearer and are drawn later. Each part becomes a circle whatever its shape,
        // which suits the round rugs.
        return {{part.at.x, part.at.z}, {part.size.x, part.size.z}, -part.at.y, part.color, S::circle};
    }
    return {{part.at.x, part.at.y},
            {part.size.x, part.size.y * (tall ? 2.0F : 1.0F)},
            part.at.z,
            part.color,
            spriteOf(part.shape)};
}

// The model's picture, fitted into `box`: its parts as flat shapes, and its name below.
GameObject& picture(Transform& parent, const Model& model, Vector2 box) {
    GameObject& group = ScreenKit::group(parent, model.name, Ui::at({0.5F, 0.5F}, {}, box));
    std::vector<Flat> flats;
    for (const KidRoomContent::Part& part : model.parts) {
        flats.push_back(flatten(part, model.view));
    }
    // The bounds start inverted, so the first part replaces them. A model without parts leaves
    // them inverted; the minimum extent below then keeps the divisor positive, and just the name
    // is drawn.
    Vector2 low{1e9F, 1e9F};
    Vector2 high{-1e9F, -1e9F};
    for (const Flat& f : flats) {
        low = {std::min(low.x, f.centre.x - f.size.x * 0.5F), std::min(low.y, f.centre.y - f.size.y * 0.5F)};
        high = {std::max(high.x, f.centre.x + f.size.x * 0.5F),
                std::max(high.y, f.centre.y + f.size.y * 0.5F)};
    }
    const Vector2 extent = high - low;
    // One scale for both axes keeps the proportions, and 40 units of height are reserved for the
    // name. The ball is 0.92 wide and 0.9 high, so in a 210 x 190 box the scale is the smaller of
    // 228.3 and 166.7, and the red sphere is drawn 150 units across.
    const float scale =
        std::min(box.x / std::max(extent.x, 0.01F), (box.y - 40.0F) / std::max(extent.y, 0.01F));
    const Vector2 middle = (low + high) * 0.5F;
    // Far parts go first, so nearer ones cover them: the bed's headboard at 1.95 comes before the
    // pillow at 1.4. The sort must be stable, because parts of equal depth rely on their order in
    // the model.
    std::stable_sort(flats.begin(), flats.end(),
                     [](const Flat& a, const Flat& b) { return a.depth > b.depth; });
    for (const Flat& f : flats) {
        // Moves the model's middle to the centre of the box, then up by 20, half of the strip kept
        // for the name.
        const Vector2 at = (f.centre - middle) * scale + Vector2{0.0F, 20.0F};
        // Thin parts get at least 4 units. The moon lamp's cord would be 0.05 x 71.4, about 3.6
        // units wide, in an entry's preview.
        const Vector2 size{std::max(f.size.x * scale, 4.0F), std::max(f.size.y * scale, 4.0F)};
        ScreenKit::picture(group.transform(), "Part", Ui::at({0.5F, 0.5F}, at, size), f.color, f.sprite);
    }
    ScreenKit::label(group.transform(), "Name", Ui::at({0.5F, 0.0F}, {0.0F, -10.0F}, {box.x + 60.0F, 44.0F}),
                     model.name, nameFont, S::ink, true);
    // Pictures for several objects share one holder and lie on top of each other, so each starts
    // hidden until its owner picks one.
    return hidden(group);
}

engine::Button& roundButton(Transform& parent, const char* name, const Ui::Placement& at, const char* text) {
    engine::Button& button = Ui::createButton(parent, name, at, S::white, S::circle);
    ScreenKit::dropShadow(button.gameObject());
    ScreenKit::label(button.transform(), "Label", Ui::stretch(), text, S::buttonFont, S::ink, true);
    return button;
}

GameObject& pill(Transform& parent, const char* name, Color color, const std::string& text) {
    engine::Image& image = ScreenKit::picture(
        parent, name, Ui::at({0.5F, 0.5F}, {0.0F, pricePillY}, pricePillSize), color, S::pill);
    ScreenKit::label(image.transform(), "Label", Ui::stretch(), text, priceFont, S::white, true);
    return image.gameObject();
}

// Builds a pill with a price and appends to the caller's lists: one background per look, and one
// text. The price text starts empty. Calling it twice with the same price list puts the first
// pill's text at index 0 and the second's at index 1.
GameObject& pricedPill(Transform& parent, const char* name, const std::vector<Color>& looks,
                       std::vector<engine::Ref<GameObject>>& variants,
                       std::vector<engine::Ref<engine::Text>>& prices) {
    GameObject& group =
        ScreenKit::group(parent, name, Ui::at({0.5F, 0.5F}, {0.0F, pricePillY}, pricePillSize));
    for (std::size_t v = 0; v < looks.size(); ++v) {
        variants.emplace_back(ScreenKit::picture(group.transform(), numbered("Look", v).c_str(),
                                                 Ui::stretch(), looks[v], S::pill)
                                  .gameObject());
    }
    // Added after the looks, the coin and the price are drawn above whichever background is
    // showing.
    ScreenKit::picture(group.transform(), "Coin", Ui::at({0.0F, 0.5F}, {38.0F, 0.0F}, {56.0F, 56.0F}),
                       S::white, S::coin);
    prices.emplace_back(ScreenKit::label(group.transform(), "Price",
                                         Ui::at({0.5F, 0.5F}, {24.0F, 0.0F}, {170.0F, 64.0F}), "", priceFont,
                                         S::white, true));
    return group;
}

// Builds shop entry n, which serves decoration n of both rooms. Call it with n rising from 0,
// since its display is appended to the manager's list and must land at index n.
void entry(Transform& page, std::size_t n, KidRoomManager& manager) {
    // The slot restarts on each page. Entry 5 is in column 2 of row 1, at (315, -205); entry 7 is
    // slot 1 of the second page, at (0, 195). With three columns the two looks alternate like a
    // chessboard.
    const std::size_t slot = n % entriesPerPage;
    const Vector2 at{(static_cast<float>(slot % pageColumns) - 1.0F) * entrySpacingX,
                     entryRowY - static_cast<float>(slot / pageColumns) * entrySpacingY};
    engine::Button& button = Ui::createButton(page, numbered("Entry", n), Ui::at({0.5F, 0.5F}, at, entrySize),
                                              S::white, S::rounded);
    onClickWith(button, manager, &KidRoomManager::kidStuffClickButton, static_cast<int>(n));
    Transform& t = button.transform();
    auto& display = button.gameObject().addComponent<KidRoomShopDisplay>();
    display.number = static_cast<int>(n);
    display.buttonType = static_cast<int>(n % entryBackgrounds.size());
    for (std::size_t v = 0; v < entryBackgrounds.size(); ++v) {
        display.backgroundType.emplace_back(ScreenKit::picture(t, numbered("Background", v).c_str(),
                                                               Ui::stretch({0, 0}, {1, 1}, 8.0F),
                                                               entryBackgrounds[v], S::rounded)
                                                .gameObject());
    }
    GameObject& previewHolder =
        ScreenKit::group(t, "Preview", Ui::at({0.5F, 0.5F}, {0.0F, 40.0F}, previewSize));
    auto& preview = previewHolder.addComponent<KidRoomRewardObject>();
    preview.checkKidRoomShopDisplay = true;
    // Display and preview point at each other: this link lets the preview reach its entry, and the
    // one set after the loop leads back.
    preview.kidRoomShopDisplayParent = display;
    // The lists are indexed by object number; an entry only ever shows its own object.
    for (std::size_t r = 0; r < KidRoomContent::rooms().size(); ++r) {
        const auto& decorations = KidRoomContent::rooms()[r].decorations;
        auto& objects = r == 0 ? preview.kidStuffObjects : preview.kidStuffObjects2;
        // The list gets its full length so that n stays a valid index, but just slot n is filled
        // and the rest remain empty references. The check below covers a room with fewer
        // decorations than the longest one.
        objects.resize(decorations.size());
        if (n < decorations.size()) {
            objects[n] = picture(previewHolder.transform(), decorations[n], previewSize);
        }
    }
    display.kidRoomRewardObject = preview;
    // The can-buy pill must be made before the no-money pill, because both append to priceText and
    // their order there is set by these two calls.
    display.canBuy = hidden(pricedPill(t, "CanBuy", canBuyLooks, display.canBuyType, display.priceText));
    display.noMoneyToBuy =
        hidden(pricedPill(t, "NoMoneyToBuy", noMoneyLooks, display.noMoneyToBuyType, display.priceText));
    display.bought = hidden(pill(t, "Bought", S::purple, "Owned"));
    display.bought2 =
        hidden(ScreenKit::picture(t, "BoughtStar", Ui::at({1.0F, 1.0F}, {-36.0F, -36.0F}, {64.0F, 64.0F}),
                                  S::gold, S::star)
                   .gameObject());
    manager.kidRoomShopDisplay.emplace_back(display);
}

void panel(Transform& root, KidRoomManager& manager) {
    GameObject& card = ScreenKit::card(root, "KidRoomShop", panelSize, panelPlace, S::cream);
    Transform& t = card.transform();
    engine::Button& close =
        roundButton(t, "CloseShopButton", Ui::at({1.0F, 1.0F}, {-30.0F, -30.0F}, {110, 110}), "X");
    ScreenKit::onClick(close, manager, &KidRoomManager::closeKidRoomShop);

    // The longest room decides the number of entries. With fourteen decorations there are three
    // pages, holding 6, 6 and 2 entries.
    std::size_t entries = 0;
    for (const KidRoomContent::Room& room : KidRoomContent::rooms()) {
        entries = std::max(entries, room.decorations.size());
    }
    for (std::size_t n = 0; n < entries; ++n) {
        if (n % entriesPerPage == 0) {
            // A page is created by its first entry, so back() always refers to the page that entry
            // n belongs to.
            manager.shopMenus.emplace_back(ScreenKit::group(t, numbered("Page", n / entriesPerPage).c_str(),
                                                            Ui::at({0.5F, 0.5F}, {}, panelSize)));
        }
        entry(manager.shopMenus.back()->transform(), n, manager);
    }
    // Made after the pages, the arrows are drawn above them.
    engine::Button& left = roundButton(t, "PageArrowLeft", Ui::at({0.0F, 0.5F}, {0.0F, 0.0F}, {90, 90}), "<");
    // The left arrow shares the handler of a swipe to the right, and the right arrow that of a
    // swipe to the left: the names follow the finger, not the direction of paging.
    ScreenKit::onClick(left, manager, &KidRoomManager::OnSwipeRight);
    manager.arrowLeft = left.gameObject();
    engine::Button& right =
        roundButton(t, "PageArrowRight", Ui::at({1.0F, 0.5F}, {0.0F, 0.0F}, {90, 90}), ">");
    ScreenKit::onClick(right, manager, &KidRoomManager::OnSwipeLeft);
    manager.arrowRight = right.gameObject();
    manager.kidRoomShop = hidden(card);
}

void roomControls(Transform& root, KidRoomManager& manager) {
    engine::Button& left =
        roundButton(root, "RoomArrowLeft", Ui::at({0.0F, 0.5F}, {90.0F, -440.0F}, arrowSize), "<");
    ScreenKit::onClick(left, manager, &KidRoomManager::moveLeftRoom);
    manager.arrowLeftRoom = left.gameObject();
    engine::Button& right =
        roundButton(root, "RoomArrowRight", Ui::at({1.0F, 0.5F}, {-90.0F, -440.0F}, arrowSize), ">");
    ScreenKit::onClick(right, manager, &KidRoomManager::moveRightRoom);
    manager.arrowRightRoom = right.gameObject();

    // The decorate button and the locked button share this place, so one of them has to be hidden
    // at any time. The locked one starts hidden.
    const Ui::Placement place = Ui::at({0.5F, 0.0F}, roomButtonPlace, roomButtonSize);
    engine::Button& decorate =
        ScreenKit::button(root, "DecorateButton", place, S::green, "Decorate", S::buttonFont);
    ScreenKit::onClick(decorate, manager, &KidRoomManager::openKidRoomShop);
    manager.shopButton = decorate.gameObject();

    engine::Button& locked = Ui::createButton(root, "LockedRoomButton", place, S::mutedInk, S::rounded);
    ScreenKit::dropShadow(locked.gameObject());
    ScreenKit::onClick(locked, manager, &KidRoomManager::openKidRoomShop);
    manager.levelUnlockText.emplace_back(ScreenKit::label(
        locked.transform(), "LevelText", Ui::at({0.5F, 1.0F}, {0.0F, -50.0F}, {400.0F, 70.0F}), "",
        S::bodyFont, S::white, true));
    // Reads the price of the last room, so roomUnlockPrice must not be empty here. The text is
    // written once and does not follow later changes of the price.
    const float price = static_cast<float>(manager.roomUnlockPrice.back());
    ScreenKit::picture(locked.transform(), "Coin", Ui::at({0.5F, 0.0F}, {-150.0F, 50.0F}, {56.0F, 56.0F}),
                       S::white, S::coin);
    ScreenKit::label(locked.transform(), "UnlockPrice", Ui::at({0.5F, 0.0F}, {30.0F, 50.0F}, {320.0F, 60.0F}),
                     "Open " + CoinManager::displayPrice(price), S::smallFont, S::gold, true);
    manager.lockedButton = hidden(locked.gameObject());
}

// The object-shop menu: one entry per variant of the spot's category.
void objectShopMenu(Transform& root, ShopManager& shop) {
    GameObject& menu = ScreenKit::group(root, "ObjectShopMenu");
    ScreenKit::backdrop(menu.transform());
    GameObject& card = ScreenKit::card(menu.transform(), "Card", objectMenuSize, {0.0F, 0.0F}, S::cream);
    Transform& t = card.transform();
    ScreenKit::label(t, "Title", Ui::at({0.5F, 1.0F}, {0.0F, -60.0F}, {700.0F, 80.0F}), "Pick one",
                     S::headingFont, S::ink, true);
    engine::Button& close =
        roundButton(t, "CloseObjectShopButton", Ui::at({1.0F, 1.0F}, {-30.0F, -30.0F}, {110, 110}), "X");
    ScreenKit::onClick(close, shop, &ShopManager::closeMenu);
    std::size_t variants = 0;
    for (const KidRoomContent::Category& category : KidRoomContent::categories()) {
        variants = std::max(variants, category.variants.size());
    }
    for (std::size_t n = 0; n < variants; ++n) {
        // Subtracting 1 centres exactly three entries, at -315, 0 and 315. A fourth would be
        // centred at 630, outside the card, whose half width is 500.
        const Vector2 at{(static_cast<float>(n) - 1.0F) * entrySpacingX, -50.0F};
        engine::Button& button =
            Ui::createButton(t, numbered("ObjectEntry", n), Ui::at({0.5F, 0.5F}, at, entrySize),
                             entryBackgrounds[n % entryBackgrounds.size()], S::rounded);
        onClickWith(button, shop, &ShopManager::objectClick, static_cast<int>(n));
        auto& display = button.gameObject().addComponent<ShopDisplay>();
        GameObject& pictures = ScreenKit::group(button.transform(), "Pictures",
                                                Ui::at({0.5F, 0.5F}, {0.0F, 40.0F}, previewSize));
        // Every entry carries pictures of all categories, because one menu serves every spot. The
        // groups are appended in category order, so objectType is indexed by category, and the
        // variants keep their order inside each group.
        for (const KidRoomContent::Category& category : KidRoomContent::categories()) {
            GameObject& group = ScreenKit::group(pictures.transform(), category.name, Ui::stretch());
            for (const Model& variant : category.variants) {
                picture(group.transform(), variant, previewSize);
            }
            display.objectType.emplace_back(group);
        }
        // pricedPill needs a list to fill, but these pills have a single look that nobody
        // switches, so the list is dropped after each entry.
        std::vector<engine::Ref<GameObject>> looks;
        display.canBuy =
            hidden(pricedPill(button.transform(), "CanBuy", {S::green}, looks, display.priceText));
        display.noMoneyToBuy =
            hidden(pricedPill(button.transform(), "NoMoneyToBuy", {S::grey}, looks, display.priceText));
        display.bought = hidden(pill(button.transform(), "Bought", S::blue, "Place"));
        display.inUse = hidden(pill(button.transform(), "InUse", S::purple, "In use"));
        shop.shopDisplay.emplace_back(display);
    }
    shop.shopMenu = hidden(menu);
}

// The badge on the game's shop button shows while a room-1 object is affordable; with it a bubble
// leads into the shop with the panel open, so the hint only comes when there is something to buy.
void tutorialAndBadge(Menus& menus, KidRoomManager& manager) {
    // Without a shop button there is nothing to hang the badge on, and both the manager's warning
    // and the tutorial menu stay unset.
    GameObject* shopButton = menus.shopButton.get();
    if (shopButton == nullptr) {
        return;
    }
    GameObject& badge =
        ScreenKit::picture(shopButton->transform(), "ShopWarning",
                           Ui::at({1.0F, 1.0F}, {-20.0F, -20.0F}, {70.0F, 70.0F}), S::coral, S::circle)
            .gameObject();
    ScreenKit::label(badge.transform(), "Label", Ui::stretch(), "!", S::bodyFont, S::white, true);
    // The hint is a child of the badge, so hiding the badge hides the hint with it.
    engine::Button& hint = ScreenKit::button(badge.transform(), "ShopTutorialButton",
                                             Ui::at({0.5F, 1.0F}, {190.0F, 70.0F}, {480.0F, 96.0F}),
                                             S::orange, "Decorate your room!", S::smallFont);
    ScreenKit::onClick(hint, menus, &Menus::goToShopTutorial);
    menus.shopTutorialMenu = hint.gameObject();
    manager.warning = hidden(badge);
}

} // namespace

void KidRoomShopBuilder::build(Transform& shopInterface, Menus& menus, KidRoomManager& manager,
                               ShopManager& shop) {
    // The order sets what covers what: the panel is drawn above the room controls, and the object
    // menu with its backdrop above both.
    roomControls(shopInterface, manager);
    panel(shopInterface, manager);
    objectShopMenu(shopInterface, shop);
    tutorialAndBadge(menus, manager);
}

// Builds a preview outside the shop panel. Unlike an entry, which fills one slot per room, it
// makes a picture of every decoration, 28 in all, each at the index of its object number, so this
// one preview can show any of them. They all start hidden, and no shop entry is linked to it.
KidRoomRewardObject& KidRoomShopBuilder::rewardPreview(Transform& parent, const char* name, Vector2 position,
                                                       Vector2 size) {
    GameObject& holder = ScreenKit::group(parent, name, Ui::at({0.5F, 0.5F}, position, size));
    auto& preview = holder.addComponent<KidRoomRewardObject>();
    for (std::size_t r = 0; r < KidRoomContent::rooms().size(); ++r) {
        auto& objects = r == 0 ? preview.kidStuffObjects : preview.kidStuffObjects2;
        for (const Model& decoration : KidRoomContent::rooms()[r].decorations) {
            objects.emplace_back(picture(holder.transform(), decoration, size));
        }
    }
    return preview;
}

} // namespace game
