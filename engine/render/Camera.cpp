/*
 * Registers enabled cameras with the scene's RenderWorld and converts points between world, view
 * and screen. Raw settings pass through lens() before they reach a projection, and
 * projectedFieldOfView() then widens the view on narrow screens. The screen conversions and the
 * picking ray are built on the same matrices, so a change to the projection reaches them as well.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderWorld.h"

#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float defaultFieldOfView = 60.0F;
// The limits stay inside 0 and 180 degrees, because the tangent of half the angle is zero at one
// end and unbounded at the other.
constexpr float minimumFieldOfView = 1.0F;
constexpr float maximumFieldOfView = 179.0F;
constexpr float minimumNearPlane = 0.001F;
// Perspective depth divides by far minus near, so the planes need a gap between them.
constexpr float minimumDepthRange = 0.001F;
constexpr float fallbackDepthRange = 1000.0F;
} // namespace

Camera* Camera::main(Scene& scene) {
    const auto& cameras = scene.system<RenderWorld>().cameras();
    for (Camera* camera : cameras) {
        if (camera->gameObject().compareTag(mainCameraTag)) {
            return camera;
        }
    }
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::onEnable() {
    scene().system<RenderWorld>().add(*this);
}

void Camera::onDisable() {
    scene().system<RenderWorld>().remove(*this);
}

bool Camera::drawsLayer(int layer) const {
    // The range test has to come before the shift, since shifting a 32-bit value by a negative
    // amount or by 32 or more is undefined. With a mask of 5, layer 2 is drawn and layer 1 is not.
    return layer >= 0 && layer < 32 && (cullingMask & (1U << static_cast<unsigned>(layer))) != 0;
}

int Camera::pixelWidth() const {
    return scene().screen().width;
}

int Camera::pixelHeight() const {
    return scene().screen().height;
}

float Camera::aspect() const {
    const Screen& screen = scene().screen();
    // A minimised window has no area; keep the projection finite until it comes back.
    if (screen.width <= 0 || screen.height <= 0) {
        return 1.0F;
    }
    return static_cast<float>(screen.width) / static_cast<float>(screen.height);
}

Camera::Lens Camera::lens() const {
    // A non-finite angle falls back to the default instead of being clamped to an end of the
    // range.
    const float fov = std::isfinite(fieldOfView) ? fieldOfView : defaultFieldOfView;
    Lens used{Mathf::clamp(fov, minimumFieldOfView, maximumFieldOfView),
              nearClipPlane > minimumNearPlane ? nearClipPlane : minimumNearPlane, farClipPlane};
    // The far plane is judged against the near plane already adjusted: near 5 with far 2 gives a
    // far plane of 1005.
    if (!std::isfinite(used.farPlane) || !(used.farPlane > used.nearPlane + minimumDepthRange)) {
        used.farPlane = used.nearPlane + fallbackDepthRange;
    }
    const bool adjusted =
        used.fieldOfView != fieldOfView || used.nearPlane != nearClipPlane || used.farPlane != farClipPlane;
    // Compares the raw settings, not the adjusted ones. Only the last reported set is remembered,
    // so switching between two out-of-range sets logs at each switch.
    const bool reported = lastReported_.fieldOfView == fieldOfView &&
                          lastReported_.nearPlane == nearClipPlane && lastReported_.farPlane == farClipPlane;
    if (adjusted && !reported) {
        lastReported_ = {fieldOfView, nearClipPlane, farClipPlane};
        Log::line("camera '" + gameObject().name() + "': field of view " + std::to_string(fieldOfView) +
                  ", clip planes " + std::to_string(nearClipPlane) + " to " + std::to_string(farClipPlane) +
                  " are out of range; using " + std::to_string(used.fieldOfView) + ", " +
                  std::to_string(used.nearPlane) + " to " + std::to_string(used.farPlane));
    }
    return used;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    return Matrix4x4::trs(transform().position(), transform().rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Undoes the camera's placement by rotating the negated position with the inverse rotation. An
    // unrotated camera at z = -10 sees the world origin at view z = 10. Scale is one in both
    // matrices, which keeps them inverses of each other.
    const Quaternion inverseRotation = transform().rotation().inverse();
    return Matrix4x4::trs(inverseRotation * -transform().position(), inverseRotation, Vector3::one());
}

float Camera::projectedFieldOfView(float fieldOfViewUsed) const {
    const float screenAspect = aspect();
    // The negated test also turns the feature off when the setting is NaN.
    if (!(keepWidthOfAspect > 0.0F) || screenAspect >= keepWidthOfAspect) {
        return fieldOfViewUsed;
    }
    // Half the view's width is this tangent times the aspect, so the tangent grows as the screen
    // narrows. With 90 degrees kept for aspect 2, a square screen needs a tangent of 2, which is
    // about 127 degrees.
    const float halfTan =
        std::tan(fieldOfViewUsed * 0.5F * Mathf::deg2Rad) * keepWidthOfAspect / screenAspect;
    return Mathf::clamp(2.0F * std::atan(halfTan) * Mathf::rad2Deg, minimumFieldOfView, maximumFieldOfView);
}

Matrix4x4 Camera::projectionMatrix() const {
    const Lens used = lens();
    return Matrix4x4::perspective(projectedFieldOfView(used.fieldOfView), aspect(), used.nearPlane,
                                  used.farPlane);
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Vector3 view = worldToCameraMatrix().multiplyPoint3x4(world);
    const Vector3 ndc = projectionMatrix().multiplyPoint(view);
    // Maps -1..1 to pixels, so 0 lands at 400 on a screen 800 wide. The z is view depth rather
    // than projected depth, which lets the result go straight back into screenToWorldPoint.
    return {(ndc.x + 1.0F) * 0.5F * static_cast<float>(pixelWidth()),
            (ndc.y + 1.0F) * 0.5F * static_cast<float>(pixelHeight()), view.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    const Matrix4x4 projection = projectionMatrix();
    // A screen without area counts as one pixel, so the divisions below stay defined.
    const float width = pixelWidth() > 0 ? static_cast<float>(pixelWidth()) : 1.0F;
    const float height = pixelHeight() > 0 ? static_cast<float>(pixelHeight()) : 1.0F;
    const float ndcX = screen.x / width * 2.0F - 1.0F;
    const float ndcY = screen.y / height * 2.0F - 1.0F;
    // Undo the projection's scale at this depth; the perspective divide was by the view depth.
    const Vector3 view{ndcX * screen.z / projection(0, 0), ndcY * screen.z / projection(1, 1), screen.z};
    return cameraToWorldMatrix().multiplyPoint3x4(view);
}

Ray Camera::screenPointToRay(Vector2 screen) const {
    // Takes the near plane from lens(), which keeps it above zero; at zero the point would
    // coincide with the camera and leave the ray no direction.
    const Vector3 onNearPlane = screenToWorldPoint({screen.x, screen.y, lens().nearPlane});
    return {onNearPlane, (onNearPlane - transform().position()).normalized()};
}

} // namespace engine
