#pragma once

namespace engine {

class Scene;

// An engine module that runs once per frame phase for the whole scene (physics world, animators,
// interface events, tweens, particles). Systems run after the components of the same phase, in the
// order they were first asked for.
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : scene_(scene) {}
    virtual ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    virtual void onInput() {}
    virtual void onFixedStep(float /*dt*/) {}
    virtual void onUpdate(float /*dt*/) {}
    virtual void onLateUpdate(float /*dt*/) {}

protected:
    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
};

} // namespace engine
