#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine {

class Canvas;
class GameObject;

// Placement of an interface object inside its parent's rectangle: the parent object's RectTransform,
// or the whole screen for the root object of a canvas. Sizes and positions are in canvas units
// (reference pixels, scaled to the screen by the canvas). Rotation and scale are the object's
// Transform, so tweens and animators that turn or scale transforms act on the interface as well.
//
// The Transform's local position is where the pivot sits in the parent's space; anchoredPosition is
// the same place measured from the anchors. Write either one: syncPlacement() brings the other in
// line (the interface system runs it over every canvas at the start of each frame and after the
// updates), and the screen queries below already see the change. Before the first placement the
// anchored position counts; a change of the parent's rectangle (screen size, parent anchors) keeps
// the anchored position; re-parenting keeps the Transform's placement.
//
// A RectTransform whose parent object has none is laid out against an empty rectangle at the
// parent's origin.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0F, 100.0F};
    Vector2 pivot{0.5F, 0.5F};

    // Own rectangle in own local space, with the pivot at the origin.
    Vector2 size() const;
    Rect rect() const;

    // Screen pixels, y up, origin bottom-left, as engine::Input reports pointer positions.
    // Corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> screenCorners() const;
    Rect screenRect() const;
    // Exact for turned and scaled rectangles; a rectangle scaled to nothing contains no point.
    bool containsScreenPoint(Vector2 screenPoint) const;
    // The pivot's screen position.
    Vector2 screenPosition() const;
    void setScreenPosition(Vector2 screenPoint);
    // From own local space (canvas units) to screen pixels.
    Matrix4x4 localToScreenMatrix() const;

    void syncPlacement();

private:
    struct Placement {
        Vector2 anchored;
        Vector2 local;
    };

    RectTransform* parentRect() const;
    Canvas* drivingCanvas() const;

    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
    Vector2 anchorReference() const;
    // Which of the two was written since the last placement decides where the pivot is.
    Placement resolvePlacement() const;
    void syncChain();

    Vector2 placedAnchored_;
    Vector2 placedLocal_;
    Ref<GameObject> placedParent_;
    bool placed_ = false;
};

} // namespace engine
