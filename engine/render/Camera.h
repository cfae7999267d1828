#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

// A perspective camera placed by its object's transform (scale ignored). It looks along its forward
// (+z) with its up as the screen's up, in the engine's left-handed axes, and fills the whole screen.
// Screen points are in pixels with the origin at the bottom left and y up, as Input reports them.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, DepthOnly };

    static constexpr const char* mainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else null.
    // Cameras count from the moment they are enabled (see Scene::awakePending).
    static Camera* main(Scene& scene);

    float fieldOfView = 60.0F; // vertical, degrees; kept within [1, 179] when used
    // Above 0: on a screen narrower than this aspect (width over height) the vertical field of view
    // opens up so the view keeps the width it has at this aspect, instead of losing its sides.
    float keepWidthOfAspect = 0.0F;
    float nearClipPlane = 0.3F;   // kept above zero when used
    float farClipPlane = 1000.0F; // kept beyond the near plane when used
    Color backgroundColor = Color::hex(0x314D79);
    ClearFlags clearFlags = ClearFlags::SolidColor;
    int depth = 0;                           // cameras draw in increasing depth
    std::uint32_t cullingMask = 0xFFFFFFFFU; // bit n set: objects on layer n are drawn

    bool drawsLayer(int layer) const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const; // width over height of the scene's screen

    Matrix4x4 worldToCameraMatrix() const; // the view matrix
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const; // left-handed, depth to [-1, 1]

    // x, y in pixels; z is the distance in front of the camera along its forward.
    Vector3 worldToScreenPoint(Vector3 world) const;
    // The world point at pixel (x, y) and distance z in front of the camera.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel, away from the camera.
    Ray screenPointToRay(Vector2 screen) const;

    void onEnable() override;
    void onDisable() override;

private:
    struct Lens {
        float fieldOfView;
        float nearPlane;
        float farPlane;
    };
    // The settings as used: out-of-range values are pulled into range, with one log line per new value.
    Lens lens() const;
    // The vertical field of view that the projection uses, after keepWidthOfAspect.
    float projectedFieldOfView(float fieldOfViewUsed) const;

    mutable Lens lastReported_{60.0F, 0.3F, 1000.0F};
};

} // namespace engine
