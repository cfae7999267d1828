/*
 * Maps between screen pixels and canvas units, whose origin is the screen centre. One scale
 * factor, derived from the screen, the safe area and the reference resolution, feeds the size,
 * both point conversions and the placement of the canvas object, so these agree with each other.
 * While enabled, the canvas is registered with the UiSystem.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
std::atomic<std::uint64_t> canvasesCreated{0};
}

// Numbers start at 1 and grow with each canvas, which gives canvases of equal sort order a fixed
// ranking.
Canvas::Canvas() : creationOrder_(++canvasesCreated) {}

Vector2 Canvas::screenSize() const {
    const Screen& screen = scene().screen();
    return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Vector2 Canvas::safeSize() const {
    const Screen& screen = scene().screen();
    return {static_cast<float>(screen.safeWidth()), static_cast<float>(screen.safeHeight())};
}

float Canvas::computeScale(Vector2 screen, Vector2 safe) const {
    if (screenMatchMode == ScreenMatchMode::Expand) {
        if (safe.x <= 0.0F || safe.y <= 0.0F) {
            safe = screen;
        }
        // The smaller ratio wins: a safe area of 1080x1800 against 1080x1920 gives 1 and 0.9375,
        // so the scale is 0.9375.
        return std::min(safe.x / referenceResolution.x, safe.y / referenceResolution.y);
    }
    // Interpolating the logarithms keeps a screen twice as wide and half as tall at scale 1.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // For ratios 2 and 0.5 with a match of 0.25, the logarithms 1 and -1 blend to 0.5, a scale of
    // about 1.41.
    return std::exp2(Mathf::lerp(logWidth, logHeight, matchWidthOrHeight));
}

float Canvas::scaleFactor() const {
    const Vector2 screen = screenSize();
    // Keeps zero sizes out of the divisions and logarithms below, and gives callers that divide by
    // the scale a usable 1.
    if (screen.x <= 0.0F || screen.y <= 0.0F || referenceResolution.x <= 0.0F ||
        referenceResolution.y <= 0.0F) {
        return 1.0F;
    }
    // Layout asks for it constantly; it only changes with the screen or the settings.
    const ScaleInputs inputs{screen, safeSize(), referenceResolution, screenMatchMode, matchWidthOrHeight};
    // Every value that computeScale reads must be part of these inputs, or a change to it would
    // leave the old scale in use.
    if (inputs != scaleInputs_) {
        scaleInputs_ = inputs;
        scale_ = computeScale(inputs.screen, inputs.safe);
    }
    return scale_;
}

Vector2 Canvas::size() const {
    return screenSize() / scaleFactor();
}

Rect Canvas::pixelRect() const {
    const Vector2 screen = screenSize();
    return {0.0F, 0.0F, screen.x, screen.y};
}

Vector2 Canvas::screenToCanvas(Vector2 screenPoint) const {
    // On a 540x960 screen at scale 0.5, the corner (540, 960) lies (270, 480) from the centre,
    // which is (540, 960) in canvas units.
    return (screenPoint - screenSize() * 0.5F) / scaleFactor();
}

Vector2 Canvas::canvasToScreen(Vector2 canvasPoint) const {
    return screenSize() * 0.5F + canvasPoint * scaleFactor();
}

bool Canvas::isRootCanvas() const {
    return transform().parent() == nullptr;
}

Canvas::ScreenMapping Canvas::screenMapping() const {
    const Vector2 centre = screenSize() * 0.5F;
    const float scale = scaleFactor();
    return {{centre.x, centre.y, 0.0F}, {scale, scale, 1.0F}};
}

Matrix4x4 Canvas::canvasToScreenMatrix() const {
    const ScreenMapping mapping = screenMapping();
    return Matrix4x4::trs(mapping.position, Quaternion::identity(), mapping.scale);
}

void Canvas::placeOnScreen() {
    const ScreenMapping mapping = screenMapping();
    Transform& t = transform();
    // These are local values, so they equal the screen mapping in world space only when no parent
    // adds its own transform.
    t.setLocalPosition(mapping.position);
    t.setLocalRotation(Quaternion::identity());
    t.setLocalScale(mapping.scale);
}

void Canvas::awake() {
    if (gameObject().getComponent<RectTransform>() == nullptr) {
        gameObject().addComponent<RectTransform>();
    }
    if (referenceResolution.x <= 0.0F || referenceResolution.y <= 0.0F) {
        Log::line("ui: canvas " + gameObject().name() +
                  " has no usable reference resolution, drawn unscaled");
    }
}

void Canvas::onEnable() {
    if (!isRootCanvas()) {
        Log::line("ui: canvas " + gameObject().name() +
                  " is not on a root object; it is drawn with the canvas above it, its sort order ignored");
    }
    scene().system<UiSystem>().addCanvas(*this);
}

void Canvas::onDisable() {
    scene().system<UiSystem>().removeCanvas(*this);
}

} // namespace engine
