/*
 * Works out where an interface object's rectangle lies inside its parent's and carries it on to
 * screen pixels. Sizes come by recursion up the parents, until a root canvas supplies its own size
 * or the chain ends. The pivot's place has two inputs, the anchored position and the Transform's
 * local position; one resolving step picks the one in force, and both syncing and the screen
 * matrix go through it, so screen queries need no sync first. Syncing records the agreed pair, and
 * a later write shows up as a difference from that record.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
constexpr Vector2 times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

constexpr float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

Vector2 project(const Matrix4x4& m, Vector2 p) {
    const Vector3 projected = m.multiplyPoint3x4({p.x, p.y, 0.0F});
    return {projected.x, projected.y};
}
} // namespace

// Layout asks for the parent's rectangle many times a frame; the lookup is kept until the parent changes.
RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    if (parent == nullptr) {
        return nullptr;
    }
    // An empty result is looked up again at the next call, so a RectTransform added to the same
    // parent later is still found.
    if (parent != cachedParent_ || !cachedParentRect_) {
        cachedParent_ = parent;
        cachedParentRect_ = parent->gameObject().getComponent<RectTransform>();
    }
    return cachedParentRect_.get();
}

// A canvas drives its rectangle only on an object without a parent; on a nested object the
// rectangle follows the anchors like the rest.
Canvas* RectTransform::drivingCanvas() const {
    return transform().parent() == nullptr ? gameObject().getComponent<Canvas>() : nullptr;
}

Vector2 RectTransform::size() const {
    if (const Canvas* canvas = drivingCanvas()) {
        return canvas->size();
    }
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent != nullptr ? parent->size() : Vector2{};
    // With a parent 1000 wide, anchors at 0.25 and 0.75 and a size delta of -20, the width is 1000
    // * 0.5 - 20 = 480.
    return times(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    const Vector2 lo = -times(pivot, s);
    return {lo.x, lo.y, s.x, s.y};
}

Vector2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    const Rect area = parent != nullptr ? parent->rect() : Rect{};
    const Vector2 lo = area.min() + times(anchorMin, area.size());
    const Vector2 hi = area.min() + times(anchorMax, area.size());
    // The pivot picks the point between the two anchors. In a parent reaching from -500 to 500,
    // anchors 0 and 0.5 lie at -500 and 0, so a pivot of 0.5 measures from -250.
    return lo + times(hi - lo, pivot);
}

RectTransform::Placement RectTransform::resolvePlacement() const {
    const Vector3 local = transform().localPosition();
    const Vector2 localXY{local.x, local.y};
    const Vector2 reference = anchorReference();
    const Transform* parent = transform().parent();
    const bool reparented = placedParent_.get() != (parent != nullptr ? &parent->gameObject() : nullptr);
    // The Transform counts as moved only while the anchored position is as recorded; when both
    // were written, the anchored position wins. After re-parenting the local position wins either
    // way.
    const bool transformMoved = anchoredPosition == placedAnchored_ && localXY != placedLocal_;
    if (placed_ && (reparented || transformMoved)) {
        return {localXY - reference, localXY};
    }
    return {anchoredPosition, reference + anchoredPosition};
}

void RectTransform::syncPlacement() {
    if (Canvas* canvas = drivingCanvas()) {
        canvas->placeOnScreen();
        return;
    }
    const Placement placement = resolvePlacement();
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    if (placement.local != Vector2{local.x, local.y}) {
        t.setLocalPosition({placement.local.x, placement.local.y, local.z});
    }
    // Both forms are recorded together with the parent, so the next resolve compares against a
    // pair that agrees.
    anchoredPosition = placement.anchored;
    placedAnchored_ = placement.anchored;
    placedLocal_ = placement.local;
    placedParent_ = t.parent() != nullptr ? &t.parent()->gameObject() : nullptr;
    placed_ = true;
}

// Ancestors go first: a world position set on this Transform is converted through theirs, which
// must already hold their resolved places. The climb ends at the first parent without a
// RectTransform.
void RectTransform::syncChain() {
    if (RectTransform* parent = parentRect()) {
        parent->syncChain();
    }
    syncPlacement();
}

Matrix4x4 RectTransform::localToScreenMatrix() const {
    if (const Canvas* canvas = drivingCanvas()) {
        return canvas->canvasToScreenMatrix();
    }
    const Transform& t = transform();
    // The resolved place is used instead of the Transform's stored one, which may lag behind a new
    // anchored position.
    const Vector2 p = resolvePlacement().local;
    const Matrix4x4 local =
        Matrix4x4::trs({p.x, p.y, t.localPosition().z}, t.localRotation(), t.localScale());
    const Transform* parent = t.parent();
    if (parent == nullptr) {
        return local;
    }
    const RectTransform* parentRectTransform = parentRect();
    return (parentRectTransform != nullptr ? parentRectTransform->localToScreenMatrix()
                                           : parent->localToWorldMatrix()) *
           local;
}

std::array<Vector2, 4> RectTransform::screenCorners() const {
    const Matrix4x4 toScreen = localToScreenMatrix();
    const Rect r = rect();
    const Vector2 lo = r.min();
    const Vector2 hi = r.max();
    return {project(toScreen, lo), project(toScreen, {lo.x, hi.y}), project(toScreen, hi),
            project(toScreen, {hi.x, lo.y})};
}

Rect RectTransform::screenRect() const {
    const auto corners = screenCorners();
    Vector2 lo = corners[0];
    Vector2 hi = corners[0];
    for (const Vector2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::fromMinMax(lo, hi);
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint) const {
    const auto c = screenCorners();
    // Twice the signed area, from the two triangles sharing the corner c[0]. An upright 10 by 10
    // square gives -100 - 100 = -200, because the corners run clockwise with y up; a mirrored one
    // gives a positive sum.
    const float doubleArea = cross(c[1] - c[0], c[2] - c[0]) + cross(c[2] - c[0], c[3] - c[0]);
    if (doubleArea == 0.0F) {
        return false;
    }
    // Inside a convex outline: on the same side of every edge (mirroring reverses the winding).
    const float winding = doubleArea > 0.0F ? 1.0F : -1.0F;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vector2 edge = c[(i + 1) % c.size()] - c[i];
        // A point exactly on an edge gives zero and counts as inside.
        if (cross(edge, screenPoint - c[i]) * winding < 0.0F) {
            return false;
        }
    }
    return true;
}

Vector2 RectTransform::screenPosition() const {
    return project(localToScreenMatrix(), {});
}

void RectTransform::setScreenPosition(Vector2 screenPoint) {
    syncChain();
    if (const Transform* parent = transform().parent()) {
        const Vector3 parentScale = parent->lossyScale();
        // With a scale of zero on either axis, different local positions land on the same screen
        // point, so no local position can be worked out from it.
        if (parentScale.x == 0.0F || parentScale.y == 0.0F) {
            Log::line("ui: " + gameObject().name() +
                      " cannot be placed on the screen, its parent is scaled to nothing");
            return;
        }
    }
    transform().setPosition({screenPoint.x, screenPoint.y, transform().position().z});
    // The chain was synced just above, so a changed local position is read as a Transform move and
    // turned into a new anchored position.
    syncPlacement();
}

} // namespace engine
