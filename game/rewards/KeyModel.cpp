/*
 * Builds a key from simple shapes under a root that holds the Key component. The root has two
 * children: the model, which is scaled and hidden when caught, and the particle emitter. build
 * wires both into the component, so catchKey can hide one and play the other without knowing how
 * they were made.
 */
#include "game/rewards/KeyModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/rewards/Key.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

const Color gold = Color::hex(0xFFC93C);
const Color darkGold = Color::hex(0xC98A00);

engine::ParticleSystem& sparkle(engine::Scene& scene, engine::Transform* parent) {
    GameObject& emitter = Props::group(scene, parent, "KeyExplosion", {0, 0.3F, 0}, {-90.0F, 0, 0});
    auto& effect = emitter.addComponent<engine::ParticleSystem>();
    effect.main.duration = 0.6F;
    effect.main.looping = false;
    // The effect stays silent when the level appears and waits for catchKey to play it.
    effect.main.playOnAwake = false;
    effect.main.startLifetime = {0.5F, 0.9F};
    effect.main.startSpeed = {2.0F, 4.0F};
    effect.main.startSize = {0.06F, 0.12F};
    effect.main.startColor = {gold, Color::white()};
    effect.main.gravityModifier = 0.3F;
    // Sparks already in the air keep their own path if the key's parent moves.
    effect.main.simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    effect.main.maxParticles = 40;
    effect.emission.rateOverTime = 0.0F;
    // With no steady rate, the effect is this one burst of 30 at time zero, which fits under the
    // limit of 40 particles.
    effect.emission.bursts.push_back({0.0F, 30});
    effect.shape.angle = 60.0F;
    effect.shape.radius = 0.1F;
    effect.material = Props::material(Color::white());
    return effect;
}

} // namespace

Key& KeyModel::build(engine::Scene& scene, engine::Transform* parent, Vector3 at, float size) {
    GameObject& root = Props::group(scene, parent, "Key", at);
    auto& key = root.addComponent<Key>();
    GameObject& model = Props::group(scene, &root.transform(), "KeyObj");
    // The scale sits on the model and not on the root, so size changes the key but leaves the
    // sparkle as it is.
    model.transform().setLocalScale({size, size, size});
    GameObject& shape = Props::group(scene, &model.transform(), "Shape", {0, 0.05F, 0});
    engine::Transform* s = &shape.transform();
    Props::shape(scene, s, "Ring", Shape::Cylinder, {0, 0.42F, 0}, {0.3F, 0.06F, 0.3F}, gold, {90.0F, 0, 0});
    // There is no real opening: this darker disc shares the ring's centre and is slightly thicker,
    // 0.07 against 0.06, so it shows on both faces.
    Props::shape(scene, s, "Hole", Shape::Cylinder, {0, 0.42F, 0}, {0.14F, 0.07F, 0.14F}, darkGold,
                 {90.0F, 0, 0});
    Props::box(scene, s, "Shaft", {0, 0.1F, 0}, {0.07F, 0.5F, 0.05F}, gold);
    Props::box(scene, s, "Tooth", {0.07F, -0.05F, 0}, {0.1F, 0.06F, 0.05F}, gold);
    Props::box(scene, s, "Tooth", {0.07F, -0.12F, 0}, {0.14F, 0.06F, 0.05F}, gold);
    // The name must match the child group created above. The bobbing has its own node, apart from
    // the one that carries the scale.
    SceneKit::bobWhileActive(model, "Shape");
    key.keyObj = model;
    key.keyExplosion.emplace_back(sparkle(scene, &root.transform()));
    return key;
}

} // namespace game
