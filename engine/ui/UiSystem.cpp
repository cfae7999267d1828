/*
 * Runs the interface of a scene each frame: it lays out the canvases, turns pointer presses and
 * releases into clicks, and tints the selectables by state. One depth-first list of graphics
 * serves both drawing and hit tests, drawn from front to back of the list and searched from the
 * end, so the topmost graphic is hit first. The press and the selection are remembered between
 * frames, and removing a selectable clears both where they point at it.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiActivity.h"
#include "engine/ui/UiAnimationProperties.h"

#include <algorithm>

namespace engine {

namespace {
void collectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy() || object.destroyPending()) {
        return;
    }
    // Own graphics come before those of the children, so children are drawn over their parent. A
    // disabled graphic is left out, but its children are still visited.
    for (Graphic* graphic : object.getComponents<Graphic>()) {
        if (graphic->enabled()) {
            out.push_back(graphic);
        }
    }
    for (const Transform* child : object.transform().children()) {
        collectGraphics(child->gameObject(), out);
    }
}

// Hidden screens are laid out when they are shown: queries and drawing bring a rectangle up to date.
void layoutTree(GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // Fitting writes the anchors that the placement below reads, so it must come first; the
    // children follow once their parent is placed.
    if (SafeArea* safeArea = object.getComponent<SafeArea>()) {
        safeArea->fit();
    }
    if (RectTransform* rect = object.getComponent<RectTransform>()) {
        rect->syncPlacement();
    }
    for (Transform* child : object.transform().children()) {
        layoutTree(child->gameObject());
    }
}

bool hits(const Graphic& graphic, Vector2 screenPoint) {
    if (!graphic.raycastTarget) {
        return false;
    }
    const RectTransform* rect = graphic.rectTransform();
    // When the group does not block raycasts the graphic is passed over, and the search goes on to
    // what lies behind it.
    return rect != nullptr && rect->containsScreenPoint(screenPoint) &&
           CanvasGroup::effectOn(graphic.gameObject()).blocksRaycasts;
}
} // namespace

UiSystem::UiSystem(Scene& scene) : SceneSystem(scene, SystemOrder::Interface) {
    // Explicit, so a statically linked program cannot drop the registration.
    UiAnimationProperties::registerAll();
}

void UiSystem::onInput() {
    layout();
    const Input& input = scene().input();
    // The press is handled before the release, so a tap that starts and ends within one frame
    // still clicks.
    if (input.pointerWentDown()) {
        pointerDown(input.pointerPosition());
    }
    if (input.pointerReleased()) {
        pointerUp(input.pointerPosition());
    }
}

void UiSystem::onLateUpdate(float /*dt*/) {
    // Laid out again, since updates may have moved things after the input pass; the states then
    // use the new places.
    layout();
    showStates();
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> drawn;
    for (Canvas* canvas : canvases_) {
        if (activeAndEnabled(*canvas) && canvas->isRootCanvas()) {
            drawn.push_back(canvas);
        }
    }
    // Higher sort orders come later and so lie on top. Equal ones fall back to creation order,
    // because std::sort does not keep the order of equal elements.
    std::sort(drawn.begin(), drawn.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->creationOrder() < b->creationOrder();
    });
    return drawn;
}

std::vector<Graphic*> UiSystem::drawList() const {
    std::vector<Graphic*> graphics;
    for (const Canvas* canvas : canvases()) {
        collectGraphics(canvas->gameObject(), graphics);
    }
    return graphics;
}

void UiSystem::layout() {
    for (Canvas* canvas : canvases_) {
        // Nested canvases are reached through the tree of their root, so starting from them too
        // would lay them out twice.
        if (canvas->isRootCanvas()) {
            layoutTree(canvas->gameObject());
        }
    }
}

Graphic* UiSystem::raycast(Vector2 screenPoint) const {
    const std::vector<Graphic*> graphics = drawList();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (hits(**it, screenPoint)) {
            return *it;
        }
    }
    return nullptr;
}

bool UiSystem::isPointerOverUI() const {
    return raycast(scene().input().pointerPosition()) != nullptr;
}

GameObject* UiSystem::selectedObject() {
    GameObject* object = selected_.get();
    // A selection that is hidden or about to be destroyed is dropped for good; showing the object
    // again does not bring it back.
    if (object != nullptr && (!object->activeInHierarchy() || object->destroyPending())) {
        selected_ = nullptr;
        return nullptr;
    }
    return object;
}

void UiSystem::setSelected(GameObject* object) {
    selected_ = object;
}

// Climbs from the graphic towards the root, so a press on a label reaches the button above it in
// the tree. Disabled selectables are skipped, but one that is merely not interactable ends the
// climb.
Selectable* UiSystem::selectableOf(const Graphic& graphic) {
    for (const Transform* t = &graphic.transform(); t != nullptr; t = t->parent()) {
        for (Selectable* selectable : t->gameObject().getComponents<Selectable>()) {
            if (selectable->enabled()) {
                return selectable;
            }
        }
    }
    return nullptr;
}

Selectable* UiSystem::selectableAt(Vector2 screenPoint) const {
    const Graphic* hit = raycast(screenPoint);
    return hit != nullptr ? selectableOf(*hit) : nullptr;
}

void UiSystem::pointerDown(Vector2 screenPoint) {
    Selectable* pressed = selectableAt(screenPoint);
    // An element that cannot be used swallows the press; it is not handed on to a selectable
    // further up.
    if (pressed != nullptr && !pressed->isInteractable()) {
        pressed = nullptr;
    }
    pressed_ = pressed;
    // Pressing empty space or an unusable element clears the selection.
    selected_ = pressed != nullptr ? &pressed->gameObject() : nullptr;
}

void UiSystem::pointerUp(Vector2 screenPoint) {
    Selectable* pressed = pressed_.get();
    // Cleared before the click runs, so the press is over whether or not it becomes a click.
    pressed_ = nullptr;
    // The release must land on the element that was pressed, and it must still be interactable, as
    // that may have changed since the press.
    if (pressed != nullptr && selectableAt(screenPoint) == pressed && pressed->isInteractable()) {
        pressed->onPointerClick();
    }
}

void UiSystem::showStates() {
    const Input& input = scene().input();
    // The hit test is needed only during a held press. Dragging off the element ends its pressed
    // look, and dragging back restores it.
    const Selectable* underPointer =
        pressed_ && input.pointerHeld() ? selectableAt(input.pointerPosition()) : nullptr;
    const GameObject* selected = selectedObject();
    for (Selectable* selectable : selectables_) {
        // The order sets the priority: disabled beats pressed, and pressed beats selected, which
        // matters because a press also selects.
        if (!selectable->isInteractable()) {
            selectable->showState(Selectable::State::Disabled);
        } else if (pressed_ == selectable && underPointer == selectable) {
            selectable->showState(Selectable::State::Pressed);
        } else if (selected == &selectable->gameObject()) {
            selectable->showState(Selectable::State::Selected);
        } else {
            selectable->showState(Selectable::State::Normal);
        }
    }
}

void UiSystem::addCanvas(Canvas& canvas) {
    // Adding twice keeps a single entry, so a canvas is not laid out or drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::addSelectable(Selectable& selectable) {
    if (std::find(selectables_.begin(), selectables_.end(), &selectable) == selectables_.end()) {
        selectables_.push_back(&selectable);
    }
}

void UiSystem::removeSelectable(Selectable& selectable) {
    std::erase(selectables_, &selectable);
    // The list holds plain pointers, and the press must not outlast the entry, or a later release
    // could click a disabled element.
    if (pressed_ == &selectable) {
        pressed_ = nullptr;
    }
    if (selected_ == &selectable.gameObject()) {
        selected_ = nullptr;
    }
}

} // namespace engine
