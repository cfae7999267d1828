#pragma once

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

#include <cstdint>

namespace engine {

// Root of a screen-space interface: the object hierarchy under it is the interface tree. The canvas
// covers the whole screen and is designed for a portrait reference resolution; it scales with the
// screen, matching width and height half each (the geometric mean of the two ratios), so a 540x960
// window shows the 1080x1920 layout at half size. On another aspect ratio the canvas is wider or
// taller than the reference in canvas units; anchors decide where things go.
//
// In the Expand mode it follows the width or the height, whichever keeps the whole reference
// resolution inside the screen's safe area: the canvas is then never narrower nor shorter than the
// reference there, on any aspect ratio.
//
// The canvas places its own object so that world positions of interface objects are screen pixels:
// centred on the screen and scaled by the scale factor. Canvas units are the local units of the
// canvas object, origin at the screen centre.
//
// Only a canvas on a root object draws; a canvas below another object is drawn as part of the canvas
// above it (its sort order is ignored), with a log line.
class Canvas : public Component {
public:
    Canvas();

    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    Vector2 referenceResolution{1080.0F, 1920.0F};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // With MatchWidthOrHeight: 0 follows the width only, 1 the height only.
    float matchWidthOrHeight = 0.5F;
    // Higher draws on top and is hit first; equal orders go by creation, the later on top.
    int sortOrder = 0;

    float scaleFactor() const;
    // The canvas in canvas units.
    Vector2 size() const;
    // The canvas in screen pixels.
    Rect pixelRect() const;
    Vector2 screenToCanvas(Vector2 screenPoint) const;
    Vector2 canvasToScreen(Vector2 canvasPoint) const;
    Matrix4x4 canvasToScreenMatrix() const;

    bool isRootCanvas() const;
    std::uint64_t creationOrder() const { return creationOrder_; }

    // Sets the object's Transform to the screen mapping; RectTransform calls it.
    void placeOnScreen();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct ScaleInputs {
        Vector2 screen;
        Vector2 safe;
        Vector2 reference;
        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
        float match = -1.0F;
        bool operator==(const ScaleInputs&) const = default;
    };
    mutable ScaleInputs scaleInputs_;
    mutable float scale_ = 1.0F;

    struct ScreenMapping {
        Vector3 position;
        Vector3 scale;
    };

    Vector2 screenSize() const;
    Vector2 safeSize() const;
    float computeScale(Vector2 screen, Vector2 safe) const;
    ScreenMapping screenMapping() const;

    std::uint64_t creationOrder_;
};

} // namespace engine
