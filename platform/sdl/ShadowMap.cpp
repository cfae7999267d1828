/*
 * Works out the light's orthographic view for a shadow map and owns the depth texture and
 * framebuffer it is drawn into. fit() boxes the camera's view volume in light space, snaps the box
 * to whole texels and stretches it towards the light for casters outside the view; it makes no GL
 * calls. The constructor, begin() and the destructor do, so they need a current context. begin()
 * leaves its own framebuffer and viewport set, so the caller has to set others before drawing
 * elsewhere.
 */
#include "platform/sdl/ShadowMap.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// The box grows in steps of this many world units, so small view changes keep its size.
constexpr float sizeStep = 2.0F;
// Room behind the view for casters the list does not reach, and in front so nothing is clipped.
constexpr float depthMargin = 1.0F;

// Starts inside out, so the first point added becomes both corners.
struct Box {
    engine::Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                       std::numeric_limits<float>::max()};
    engine::Vector3 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                       std::numeric_limits<float>::lowest()};

    void add(engine::Vector3 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
};

// A rotation with no translation, so light space keeps the world's origin and the texel grid does
// not slide along with the camera. Depth grows in the direction the light travels.
engine::Matrix4x4 lightView(engine::Vector3 direction) {
    // A light that is almost vertical is nearly parallel to the usual up axis, which would leave
    // the rotation about it ill-defined.
    const engine::Vector3 up =
        std::abs(direction.y) > 0.99F ? engine::Vector3::forward() : engine::Vector3::up();
    const engine::Quaternion inverse = engine::Quaternion::lookRotation(direction, up).inverse();
    return engine::Matrix4x4::trs(engine::Vector3::zero(), inverse, engine::Vector3::one());
}

std::array<engine::Vector3, 8> viewCorners(const ShadowMap::View& view) {
    std::array<engine::Vector3, 8> corners;
    std::size_t i = 0;
    for (const float z : {view.nearPlane, view.farPlane}) {
        for (const float sx : {-1.0F, 1.0F}) {
            for (const float sy : {-1.0F, 1.0F}) {
                // The view widens with distance: with tanHalfWidth 0.5, a corner at z 10 lies 5
                // units to the side.
                const engine::Vector3 local{sx * z * view.tanHalfWidth, sy * z * view.tanHalfHeight, z};
                corners[i++] = view.cameraToWorld.multiplyPoint3x4(local);
            }
        }
    }
    return corners;
}

float roundUp(float value, float step) {
    // With a step of 2, 5.1 becomes 6, while 6 stays 6.
    return std::ceil(value / step) * step;
}

} // namespace

std::optional<ShadowMap::Fit> ShadowMap::fit(const View& view, engine::Vector3 lightDirection,
                                             std::span<const engine::Bounds> casters, int size) {
    // Written as a negation so that NaN planes are refused too. A near-zero direction has no
    // usable heading, and a size of 0 would divide by zero below.
    if (!(view.farPlane > view.nearPlane) || lightDirection.sqrMagnitude() < 1e-8F || size <= 0) {
        return std::nullopt;
    }
    const engine::Matrix4x4 toLight = lightView(lightDirection.normalized());
    Box box;
    for (const engine::Vector3& corner : viewCorners(view)) {
        box.add(toLight.multiplyPoint3x4(corner));
    }
    // A fixed, stepped size and a centre on the texel grid keep the texels where they were.
    const float side = roundUp(std::max(box.hi.x - box.lo.x, box.hi.y - box.lo.y), sizeStep);
    // With side 20 and size 2000 a texel is 0.01 units, so a centre at 3.467 snaps to 3.47 and the
    // box moves only by whole texels.
    const float texel = side / static_cast<float>(size);
    const float centreX = std::round((box.lo.x + box.hi.x) * 0.5F / texel) * texel;
    const float centreY = std::round((box.lo.y + box.hi.y) * 0.5F / texel) * texel;
    const float half = side * 0.5F;
    // Only the near side is moved for casters; whatever lies wholly beyond the view's far side
    // cannot shadow anything in it.
    float nearZ = box.lo.z;
    for (const engine::Bounds& caster : casters) {
        Box around;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits choose the signs: corner 5, binary 101, is +x, -y, +z.
            const engine::Vector3 e{(corner & 1) != 0 ? caster.extents.x : -caster.extents.x,
                                    (corner & 2) != 0 ? caster.extents.y : -caster.extents.y,
                                    (corner & 4) != 0 ? caster.extents.z : -caster.extents.z};
            around.add(toLight.multiplyPoint3x4(caster.center + e));
        }
        // There is no limit towards the light, because a caster can shadow the view from however
        // far upstream it stands.
        const bool overlaps = around.hi.x >= centreX - half && around.lo.x <= centreX + half &&
                              around.hi.y >= centreY - half && around.lo.y <= centreY + half &&
                              around.lo.z <= box.hi.z;
        if (overlaps) {
            nearZ = std::min(nearZ, around.lo.z);
        }
    }
    const engine::Matrix4x4 projection =
        engine::Matrix4x4::orthographic(centreX - half, centreX + half, centreY - half, centreY + half,
                                        nearZ - depthMargin, box.hi.z + depthMargin);
    // The right-hand matrix applies first: world to light space, then to clip space.
    return Fit{projection * toLight, texel};
}

ShadowMap::ShadowMap(int resolution) : resolution_(resolution) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution_, resolution_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // Compared lookups with linear filtering: the hardware blends four depth tests per tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling now returns the result of the comparison, not the depth: 1 where the reference is
    // no farther than the stored surface, so lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    // There is no colour attachment, so colour drawing and reading are switched off; some desktop
    // GL versions call the framebuffer incomplete otherwise.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::line(
            "shadow map unavailable: the depth framebuffer is incomplete; drawing without shadows");
        glDeleteFramebuffers(1, &framebuffer_);
        // Zero records the failure, and the destructor may still pass it on, as GL ignores
        // deleting name 0.
        framebuffer_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
    // glClear obeys both the scissor box and the depth mask, so state left by earlier drawing
    // could keep old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace platform
