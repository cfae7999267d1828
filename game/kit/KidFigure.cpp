/*
 * Builds a kid figure from simple shapes and the animator controller that makes it walk. The clips
 * address the parts by path, so the names "Body", "ArmL" and "ArmR" must stay the same in build
 * and in walk. The root carries the scale and the animation moves the Body below it, which leaves
 * the root's position to whoever places the figure.
 */
#include "game/kit/KidFigure.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/kit/Props.h"

#include <utility>

namespace game {

using engine::Color;
using engine::Vector3;
using Shape = Props::Shape;

namespace {
constexpr Color skin = Color::hex(0xF3C9A5);
constexpr Color trousers = Color::hex(0x3D3B4F);

engine::AnimationClip walk(const char* name, float seconds, float bounce, float swing) {
    engine::AnimationClip clip(name, seconds, true);
    const float half = seconds * 0.5F;
    clip.addLocalPosition("Body", {{0.0F, Vector3{}},
                                   {half * 0.5F, Vector3{0, bounce, 0}},
                                   {half, Vector3{}},
                                   {half * 1.5F, Vector3{0, bounce, 0}},
                                   {seconds, Vector3{}}});
    clip.addLocalEulerAngles(
        "Body/ArmL",
        {{0.0F, Vector3{swing, 0, 0}}, {half, Vector3{-swing, 0, 0}}, {seconds, Vector3{swing, 0, 0}}});
    // Opposite sign to the left arm, so the arms swing against each other.
    clip.addLocalEulerAngles(
        "Body/ArmR",
        {{0.0F, Vector3{-swing, 0, 0}}, {half, Vector3{swing, 0, 0}}, {seconds, Vector3{-swing, 0, 0}}});
    return clip;
}
} // namespace

engine::GameObject& KidFigure::build(engine::Scene& scene, engine::Transform* parent, const char* name,
                                     const Look& look) {
    engine::GameObject& root = Props::group(scene, parent, name);
    // The parts below are laid out for a height of 1, which makes look.height a scale factor: at 2
    // the head's centre, placed at 1.1, sits 2.2 above the root.
    root.transform().setLocalScale(Vector3::one() * look.height);
    engine::GameObject& body = Props::group(scene, &root.transform(), "Body");
    engine::Transform* b = &body.transform();
    Props::shape(scene, b, "Legs", Shape::Capsule, {0, 0.28F, 0}, {0.3F, 0.3F, 0.24F}, trousers);
    Props::shape(scene, b, "Shirt", Shape::Capsule, {0, 0.68F, 0}, {0.4F, 0.32F, 0.3F}, look.shirt);
    Props::shape(scene, b, "Head", Shape::Sphere, {0, 1.1F, 0}, {0.34F, 0.34F, 0.34F}, skin);
    Props::shape(scene, b, "Hair", Shape::Sphere, {0, 1.19F, -0.03F}, {0.36F, 0.24F, 0.36F}, look.hair);
    Props::shape(scene, b, "Nose", Shape::Sphere, {0, 1.08F, 0.17F}, {0.06F, 0.06F, 0.06F}, skin);
    for (const auto& [arm, x] : {std::pair{"ArmL", -0.25F}, std::pair{"ArmR", 0.25F}}) {
        // The group is the shoulder joint. The sleeve hangs 0.18 below it, so turning the group
        // swings the arm from its top instead of spinning it about its middle.
        engine::GameObject& shoulder = Props::group(scene, b, arm, {x, 0.84F, 0});
        Props::shape(scene, &shoulder.transform(), "Sleeve", Shape::Capsule, {0, -0.18F, 0},
                     {0.11F, 0.2F, 0.11F}, look.shirt);
    }
    return root;
}

// Finds the shirt by the names given in build; null when the figure has no Body, no Shirt or no
// renderer on it.
engine::MeshRenderer* KidFigure::shirtOf(const engine::GameObject& figure) {
    const engine::Transform* body = figure.transform().find("Body");
    const engine::Transform* shirt = body != nullptr ? body->find("Shirt") : nullptr;
    return shirt != nullptr ? shirt->gameObject().getComponent<engine::MeshRenderer>() : nullptr;
}

std::shared_ptr<engine::AnimatorController> KidFigure::walkController() {
    auto controller = std::make_shared<engine::AnimatorController>("Kid");
    engine::AnimationClip idle("idle", 0.1F);
    // A single key holds the body at its rest position, so a walk stopped in mid-bounce does not
    // leave it raised.
    idle.addLocalPosition("Body", {{0.0F, Vector3{}}});
    controller->addState("Idle", std::move(idle));
    controller->addState("Walk", walk("walk", 0.4F, 0.08F, 35.0F));
    controller->addState("SlowWalk", walk("slowWalk", 0.8F, 0.04F, 15.0F));
    // Both walks are entered from Idle and return to it when their flag is cleared. There is no
    // direct transition between them, so a change of pace passes through Idle.
    controller->addTransition("Idle", "Walk").whenBool("walking", true);
    controller->addTransition("Walk", "Idle").whenBool("walking", false);
    controller->addTransition("Idle", "SlowWalk").whenBool("slowWalk", true);
    controller->addTransition("SlowWalk", "Idle").whenBool("slowWalk", false);
    return controller;
}

} // namespace game
