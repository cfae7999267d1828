/*
 * Gives paint tests a running scene without the game itself, holding paintable surfaces and one
 * brush. A test adds its surfaces, sets up the brush, submits points and lets frames run, then
 * reads the paint from a surface's texture. The objects live in the harness's scene, so references
 * handed out here must not outlive the PaintScene.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/paint/ConnectablePointsHit.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/GameHarness.h"

#include <memory>
#include <string>

namespace paint_test {

// A scene with paintable meshes and one brush, painted a frame at a time.
class PaintScene {
public:
    engine::Scene& scene() { return harness.scene(); }

    engine::PaintableTexture& addSurface(const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                                         int size, engine::Vector3 position = {}, engine::Vector3 euler = {},
                                         engine::Vector3 scale = engine::Vector3::one()) {
        auto& object = scene().createObject(name);
        object.transform().setPosition(position);
        object.transform().setEulerAngles(euler);
        object.transform().setLocalScale(scale);
        // A paintable texture without a renderer paints nothing, so the renderer is attached first
        // and both are in place before the pending components wake.
        object.addComponent<engine::MeshRenderer>(std::move(mesh), engine::Material::create(name));
        auto& texture = object.addComponent<engine::PaintableTexture>(size, size);
        scene().awakePending();
        return texture;
    }

    // Created on first use and then reused, so settings made on the brush last until a test
    // changes them.
    engine::ConnectablePointsHit& brush() {
        if (hit_ == nullptr) {
            hit_ = &scene().createObject("Brush").addComponent<engine::ConnectablePointsHit>();
            scene().awakePending();
        }
        return *hit_;
    }

    // One point of the brush's own stroke, applied at the end of the frame.
    void pointAt(engine::Vector3 at, const engine::Object* handle = nullptr) {
        // Without a handle the brush stands for itself, so successive calls continue one stroke.
        brush().submitPoint({.position = at, .rotation = {}}, handle != nullptr ? *handle : brush());
        harness.frame();
    }

    testing_support::GameHarness harness{testing_support::GameHarness::Options{.buildGame = false}};

private:
    // Not owned: the scene holds the component. Null until the brush is first asked for.
    engine::ConnectablePointsHit* hit_ = nullptr;
};

// Projects p onto the line through a and b and clamps the result to the segment. For a = (0, 0,
// 0), b = (1, 0, 0) and p = (3, 4, 0), along is 3, t becomes 1 and the distance is taken to b:
// sqrt(4 + 16) = 4.47. If a equals b the division is skipped and the distance to a is returned.
inline float distanceToSegment(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 ab = b - a;
    const float along = ab.sqrMagnitude() > 0.0F ? engine::Vector3::dot(p - a, ab) / ab.sqrMagnitude() : 0.0F;
    const float t = along < 0.0F ? 0.0F : (along > 1.0F ? 1.0F : along);
    return engine::Vector3::distance(p, a + ab * t);
}

} // namespace paint_test
