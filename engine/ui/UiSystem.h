#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Selectable;
class Transform;

// The interface events of a scene. In the input phase it lays out every canvas and hands pointer
// presses to buttons: a press selects the element under the pointer (or clears the selection over
// nothing), and a release over the element that was pressed clicks it. After the updates it lays the
// canvases out again and shows each button's state on its graphic.
//
// Hit tests take the topmost graphic in draw order (canvases by sort order, then the tree depth
// first, later siblings on top) that is active, enabled, a raycast target, inside no transparency
// group that lets the pointer through, and contains the point; transparency does not matter. The
// element it belongs to is the nearest enabled Selectable on its object or above.
class UiSystem : public SceneSystem {
public:
    explicit UiSystem(Scene& scene);

    void onInput() override;
    void onLateUpdate(float dt) override;

    // The topmost graphic that the pointer would hit at this point, or nullptr.
    Graphic* raycast(Vector2 screenPoint) const;
    // The pointer's current position is over a graphic that can be hit.
    bool isPointerOverUI() const;
    // The element pressed last, until a press elsewhere or its object goes inactive or away.
    GameObject* selectedObject();
    void setSelected(GameObject* object);

    // Canvases that draw, back to front.
    std::vector<Canvas*> canvases() const;
    // Every graphic the renderer draws, back to front.
    std::vector<Graphic*> drawList() const;
    // Brings every interface Transform in line with its RectTransform.
    void layout();

    // Registration by the components themselves.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);
    void addSelectable(Selectable& selectable);
    void removeSelectable(Selectable& selectable);

private:
    static Selectable* selectableOf(const Graphic& graphic);
    Selectable* selectableAt(Vector2 screenPoint) const;
    void pointerDown(Vector2 screenPoint);
    void pointerUp(Vector2 screenPoint);
    void showStates();

    std::vector<Canvas*> canvases_;
    std::vector<Selectable*> selectables_;
    Ref<Selectable> pressed_;
    Ref<GameObject> selected_;
};

} // namespace engine
