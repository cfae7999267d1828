#pragma once

namespace engine {

class Scene;

// The one order the systems run in within each frame phase, whatever order they were first asked for.
enum class SystemOrder {
    Interface,
    Physics,
    Services,
    Ads,
    Animators,
    Tweens,
    Particles,
    Paint,
    Audio,
    Render,
    RenderSettings
};

// An engine module that runs once per frame phase for the whole scene (physics world, animators,
// interface events, tweens, particles). Systems run after the components of the same phase, in the
// order of SystemOrder; each system names its place as `static constexpr SystemOrder order`.
class SceneSystem {
public:
    SceneSystem(Scene& scene, SystemOrder order) : scene_(scene), order_(order) {}
    virtual ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    virtual void onInput() {}
    virtual void onFixedStep(float /*dt*/) {}
    virtual void onUpdate(float /*dt*/) {}
    virtual void onLateUpdate(float /*dt*/) {}

    SystemOrder order() const { return order_; }

protected:
    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
    SystemOrder order_;
};

} // namespace engine
