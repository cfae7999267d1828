#pragma once

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Routine;
class Scene;
class Transform;
struct Collision;

// Behaviour attached to a GameObject. The scene calls the hooks in the order of the frame loop
// (engine/time/FrameLoop.h). A component is created by GameObject::addComponent and becomes live
// when the scene registers it (end of a template copy, or the start of the next frame).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, started, on an active object and not waiting for destruction.
    bool isLive() const;
    bool started() const { return started_; }
    // Scene::destroy was called on it; it goes at the end of the frame.
    bool destroyQueued() const { return destroyQueued_; }

    // "After t seconds, runs name": a delayed call of one of this component's named operations.
    // Never cancelled; dropped when the component is destroyed; runs while the object is inactive.
    void invoke(std::string name, float delaySeconds);
    // Starts a resumable routine owned by this component; it runs at once up to its first wait and
    // stops when the object is deactivated or destroyed. Refused (with a log line) on an inactive object.
    void startRoutine(Routine routine);
    void stopAllRoutines();

    // Runs the named operation if this component defines it; false otherwise.
    bool callOperation(std::string_view name);

    // Lifecycle hooks. The per-frame ones note when they are not overridden, so the scene stops
    // calling them; an override must not call these base versions.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { unusedHooks_ |= updateHook; }
    virtual void fixedUpdate() { unusedHooks_ |= fixedUpdateHook; }
    virtual void lateUpdate() { unusedHooks_ |= lateUpdateHook; }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}

protected:
    // Makes `fn` callable by name: delayed calls, animation events and messages use these names.
    template <class C> void defineOperation(std::string name, void (C::*fn)()) {
        operations_.push_back({std::move(name), [this, fn] { (static_cast<C*>(this)->*fn)(); }});
    }

private:
    friend class GameObject;
    friend class Scene;

    struct Operation {
        std::string name;
        std::function<void()> run;
    };

    static constexpr std::uint8_t updateHook = 1;
    static constexpr std::uint8_t fixedUpdateHook = 2;
    static constexpr std::uint8_t lateUpdateHook = 4;

    GameObject* owner_ = nullptr;
    std::vector<Operation> operations_;
    std::uint64_t serial_ = 0; // creation order in its scene: the order the hooks run in
    std::uint8_t unusedHooks_ = 0;
    bool enabled_ = true;
    bool registered_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyQueued_ = false;
    bool destroyPending_ = false;
};

} // namespace engine
