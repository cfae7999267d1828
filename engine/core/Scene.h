#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/Routines.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class SettingsStore;

// Owns every object of one game scene, its clock, random source, input and engine systems.
// Lists are never changed while they are walked: objects created during a pass take part from the
// next pass, destroyed ones leave at the end of the frame.
class Scene {
public:
    explicit Scene(std::uint64_t seed = 1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene the game's singletons are looked up in.
    static Scene& current();
    static bool hasCurrent();
    static void setCurrent(Scene* scene);

    GameObject& createObject(std::string name, Transform* parent = nullptr);
    // Builds a copy of the template, optionally under `parent`, and brings it to life at once.
    GameObject& instantiate(const Template& build, Transform* parent = nullptr,
                            bool worldPositionStays = true);
    // Takes effect at the end of the frame; the object and its descendants go.
    void destroy(GameObject& object);
    void destroy(Component& component);

    // Registers components created since the last call: awake, then enable, for those on active objects.
    void awakePending();

    template <class T> T* findObjectOfType(bool includeInactive = false) const;
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    // The first active object with this name.
    GameObject* find(std::string_view name) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;

    // The per-scene registry behind every manager's Instance(): found on first use, then kept.
    template <class T> T* instance();

    template <class S> S& system();
    // The systems in the order they run; one asked for during a pass joins before the next.
    std::vector<SystemOrder> systemOrder() const;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Routines& routines() { return routines_; }
    SettingsStore& store();
    void setStore(SettingsStore& store) { store_ = &store; }

    std::size_t objectCount() const { return objects_.size(); }

    // Frame phases; engine/time/FrameLoop.h runs them in order.
    void startPending();
    void runInput();
    void runFixedStep(float dt);
    void runUpdate(float dt);
    void runLateUpdate(float dt);
    void destroyPending();

private:
    friend class GameObject;
    friend class Component;

    void renamed(GameObject& object, const std::string& previous);
    void forgetName(const GameObject& object, const std::string& name);
    void componentAdded(Component& component);
    void activityChanged(Component& component, bool active);
    // After its onEnable: a component not started yet waits for its start.
    void componentEnabled(Component& component);
    // Started components take part in the hooks they override, in creation order.
    void joinHookLists(const std::vector<Component*>& started);
    void stopRoutinesOf(const GameObject& object);
    void markForDestruction(GameObject& object);
    void teardown(GameObject& object);
    void teardown(Component& component);
    void pruneHookLists();
    void forgetDoomedComponents();
    void adoptNewSystems();
    template <class Hook>
    void forEachLive(std::vector<Component*>& list, std::uint8_t hookBit, const Hook& hook);

    Clock clock_;
    Random random_;
    Input input_;
    Screen screen_;
    DelayedCalls delayedCalls_{clock_};
    Routines routines_{clock_};
    SettingsStore* store_ = nullptr;
    std::unique_ptr<SettingsStore> ownedStore_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Objects by name in creation order: find() is asked every frame, of tens of thousands of objects.
    std::unordered_map<std::string, std::vector<GameObject*>> objectsByName_;
    std::uint64_t nextSerial_ = 0; // objects and components, in creation order
    // Started components by per-frame hook, in creation order; those that turn out not to override a
    // hook leave its list. The many never started (sets not shown yet) cost the frame nothing.
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedUpdateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Ref<Component>> pendingAwake_;
    // Enabled on an active object and not started yet, by creation order.
    std::map<std::uint64_t, Ref<Component>> pendingStart_;
    std::vector<GameObject*> doomedObjects_;
    std::vector<Component*> doomedComponents_;
    std::unordered_map<std::type_index, Ref<Component>> instances_;
    // Sorted by SystemOrder; one first asked for during a pass waits in newSystems_ until the next.
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::vector<std::unique_ptr<SceneSystem>> newSystems_;
    std::unordered_map<std::type_index, SceneSystem*> systemsByType_;
};

template <class T> T* Scene::findObjectOfType(bool includeInactive) const {
    for (const auto& o : objects_) {
        if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) {
            continue;
        }
        if (T* found = o->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
        if (o->destroyPending_ || (!includeInactive && !o->activeInHierarchy())) {
            continue;
        }
        for (T* t : o->getComponents<T>()) {
            found.push_back(t);
        }
    }
    return found;
}

template <class T> T* Scene::instance() {
    Ref<Component>& slot = instances_[std::type_index(typeid(T))];
    if (!slot) {
        slot = findObjectOfType<T>(true);
    }
    return static_cast<T*>(slot.get());
}

template <class S> S& Scene::system() {
    const std::type_index key(typeid(S));
    if (auto it = systemsByType_.find(key); it != systemsByType_.end()) {
        return static_cast<S&>(*it->second);
    }
    auto created = std::make_unique<S>(*this);
    S& ref = *created;
    systemsByType_[key] = created.get();
    newSystems_.push_back(std::move(created));
    return ref;
}

} // namespace engine
