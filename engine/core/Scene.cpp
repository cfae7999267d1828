/*
 * Owns the scene's objects and systems, carries components from creation through awake, start and
 * the per-frame hooks to teardown, and looks objects up by name or tag. New components wait for
 * awakePending, then for startPending, and only then join the three hook lists. Serials drawn from
 * nextSerial_ order the hook lists and the name lists, so hooks run and names resolve in creation
 * order. In the fixed, update and late phases the component hooks run before the systems. Asking
 * for destruction only marks and queues; destroyPending runs the last hooks and frees the memory.
 */
#include "engine/core/Scene.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

#include <algorithm>

namespace engine {

namespace {
Scene* currentScene = nullptr;
}

Scene::Scene(std::uint64_t seed) : random_(seed) {}

Scene::~Scene() {
    // Components leave before the systems they are registered with.
    for (const auto& o : objects_) {
        // Children are marked through their root; objects already doomed are in the queue and must
        // not enter it twice.
        if (o->transform().parent() == nullptr && !o->destroyPending_) {
            markForDestruction(*o);
        }
    }
    destroyPending();
    objects_.clear();
    systemsByType_.clear();
    newSystems_.clear();
    systems_.clear();
    if (currentScene == this) {
        currentScene = nullptr;
    }
}

Scene& Scene::current() {
    return *currentScene;
}

bool Scene::hasCurrent() {
    return currentScene != nullptr;
}

void Scene::setCurrent(Scene* scene) {
    currentScene = scene;
}

SettingsStore& Scene::store() {
    if (store_ == nullptr) {
        Log::line("scene: no settings store given, keeping progress in memory only");
        ownedStore_ = SettingsStore::inMemory();
        store_ = ownedStore_.get();
    }
    return *store_;
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& created = *objects_.back();
    created.serial_ = nextSerial_++;
    objectsByName_[created.name()].push_back(&created);
    if (parent != nullptr) {
        created.transform().setParent(parent, false);
    }
    return created;
}

GameObject& Scene::instantiate(const Template& build, Transform* parent, bool worldPositionStays) {
    GameObject& root = build(*this);
    if (parent != nullptr) {
        // Parented before awake runs, so awake sees the final place in the tree and an inactive
        // parent holds it back.
        root.transform().setParent(parent, worldPositionStays);
    }
    awakePending();
    return root;
}

void Scene::componentAdded(Component& component) {
    component.serial_ = nextSerial_++;
    pendingAwake_.emplace_back(component);
}

void Scene::awakePending() {
    // Awake may create further objects; they are handled in the same call.
    while (!pendingAwake_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingAwake_);
        for (const Ref<Component>& ref : batch) {
            Component* c = ref.get();
            if (c == nullptr || c->destroyPending_) {
                continue;
            }
            // Set on inactive objects too: their awake then comes from activityChanged when they
            // are first activated.
            c->registered_ = true;
            if (c->gameObject().activeInHierarchy()) {
                activityChanged(*c, true);
            }
        }
    }
}

void Scene::activityChanged(Component& c, bool active) {
    if (!c.registered_ || c.destroyPending_) {
        return;
    }
    if (active) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        // Checked again because awake may have disabled the component or deactivated its object.
        if (c.enabled_ && c.owner_->activeInHierarchy()) {
            c.onEnable();
            componentEnabled(c);
        }
    } else if (c.awoken_ && c.enabled_) {
        c.onDisable();
    }
}

void Scene::stopRoutinesOf(const GameObject& object) {
    routines_.stopOwnedBy(object);
}

void Scene::componentEnabled(Component& c) {
    // Keyed by serial, so switching off and on before start queues it once, in creation order.
    if (c.registered_ && !c.started_) {
        pendingStart_.try_emplace(c.serial_, c);
    }
}

void Scene::startPending() {
    awakePending();
    // Start hooks may add more components; those start next frame. One that a start enables starts in
    // this pass when it comes later in creation order, as in one walk over every component.
    const std::uint64_t addedBefore = nextSerial_;
    std::vector<Component*> started;
    // Say 5 and 9 wait and the next serial is 12. If the start of 5 enables 7, then 7 starts
    // before 9; a component added meanwhile gets 12 or more and waits for the next pass, as does 4
    // if it is enabled now.
    for (auto it = pendingStart_.begin(); it != pendingStart_.end() && it->first < addedBefore;) {
        const std::uint64_t serial = it->first;
        Component* c = it->second.get();
        // Erased before start runs, since the hook may change the map; the walk goes on by serial,
        // not by iterator.
        pendingStart_.erase(it);
        // One disabled again before its start comes back here with its next onEnable.
        if (c != nullptr && !c->started_ && !c->destroyPending_ && c->awoken_ && c->enabled_ &&
            c->owner_->activeInHierarchy()) {
            // Set before the call, so a component that toggles itself in start is not queued
            // again.
            c->started_ = true;
            c->start();
            started.push_back(c);
        }
        it = pendingStart_.upper_bound(serial);
    }
    joinHookLists(started);
}

void Scene::joinHookLists(const std::vector<Component*>& started) {
    const auto join = [&started](std::vector<Component*>& list) {
        // Both parts are in serial order, as inplace_merge requires: 2, 8 joined by 5 becomes 2,
        // 5, 8.
        const auto joined = list.insert(list.end(), started.begin(), started.end());
        std::inplace_merge(list.begin(), joined, list.end(),
                           [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
    };
    join(updateList_);
    join(fixedUpdateList_);
    join(lateUpdateList_);
}

template <class Hook>
void Scene::forEachLive(std::vector<Component*>& list, std::uint8_t hookBit, const Hook& hook) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // Tested right before each call, so a hook that disables a later component spares it in
        // this same pass. The base hook sets the bit, so a component without an override is called
        // once and then skipped.
        if ((c->unusedHooks_ & hookBit) == 0 && c->isLive()) {
            hook(*c);
        }
    }
}

void Scene::adoptNewSystems() {
    for (auto& system : newSystems_) {
        // upper_bound puts a system after those of equal order, so ties keep their sequence from
        // newSystems_.
        const auto at = std::upper_bound(systems_.begin(), systems_.end(), system->order(),
                                         [](SystemOrder order, const auto& s) { return order < s->order(); });
        systems_.insert(at, std::move(system));
    }
    newSystems_.clear();
}

std::vector<SystemOrder> Scene::systemOrder() const {
    std::vector<SystemOrder> order;
    for (const auto& s : systems_) {
        order.push_back(s->order());
    }
    return order;
}

void Scene::runInput() {
    adoptNewSystems();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->onInput();
    }
}

void Scene::runFixedStep(float dt) {
    forEachLive(fixedUpdateList_, Component::fixedUpdateHook, [](Component& c) { c.fixedUpdate(); });
    adoptNewSystems();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->onFixedStep(dt);
    }
}

void Scene::runUpdate(float dt) {
    forEachLive(updateList_, Component::updateHook, [](Component& c) { c.update(); });
    adoptNewSystems();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->onUpdate(dt);
    }
}

void Scene::runLateUpdate(float dt) {
    forEachLive(lateUpdateList_, Component::lateUpdateHook, [](Component& c) { c.lateUpdate(); });
    adoptNewSystems();
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        systems_[i]->onLateUpdate(dt);
    }
}

GameObject* Scene::find(std::string_view name) const {
    const auto named = objectsByName_.find(std::string(name));
    if (named == objectsByName_.end()) {
        return nullptr;
    }
    const auto found = std::find_if(named->second.begin(), named->second.end(), [](const GameObject* o) {
        return !o->destroyPending_ && o->activeInHierarchy();
    });
    return found != named->second.end() ? *found : nullptr;
}

void Scene::renamed(GameObject& object, const std::string& previous) {
    forgetName(object, previous);
    std::vector<GameObject*>& named = objectsByName_[object.name()];
    // Placed by serial, not appended: with 3 and 9 listed, a renamed 5 goes between them and find
    // sees it before 9.
    const auto at =
        std::upper_bound(named.begin(), named.end(), object.serial_,
                         [](std::uint64_t serial, const GameObject* o) { return serial < o->serial_; });
    named.insert(at, &object);
}

void Scene::forgetName(const GameObject& object, const std::string& name) {
    const auto named = objectsByName_.find(name);
    // Thousands may share a name ("Image"); by creation order the object is found without a walk.
    std::vector<GameObject*>& list = named->second;
    // The object must be listed under this name; serials are unique, so lower_bound lands on it
    // exactly.
    list.erase(
        std::lower_bound(list.begin(), list.end(), object.serial_,
                         [](const GameObject* o, std::uint64_t serial) { return o->serial_ < serial; }));
    if (list.empty()) {
        objectsByName_.erase(named);
    }
}

std::vector<GameObject*> Scene::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->activeInHierarchy() && o->compareTag(tag)) {
            found.push_back(o.get());
        }
    }
    return found;
}

void Scene::destroy(GameObject& object) {
    if (!object.destroyPending_) {
        markForDestruction(object);
    }
}

void Scene::markForDestruction(GameObject& object) {
    // Marked at once, so find and the tag search pass over it from now on, while its components
    // keep running until destroyPending.
    object.destroyPending_ = true;
    doomedObjects_.push_back(&object);
    for (Transform* child : object.transform().children()) {
        if (!child->gameObject().destroyPending_) {
            markForDestruction(child->gameObject());
        }
    }
}

void Scene::destroy(Component& component) {
    if (!component.destroyQueued_) {
        // Only blocks a second entry in the queue. destroyPending_ is set later, in teardown, so
        // until then the component stays live and can still be found.
        component.destroyQueued_ = true;
        doomedComponents_.push_back(&component);
    }
}

void Scene::teardown(Component& c) {
    const bool wasEnabled = c.awoken_ && c.enabled_ && c.owner_->activeInHierarchy();
    // Set before the hooks, so getComponent no longer returns the component and activityChanged
    // leaves it alone. onDisable comes only if it was enabled and active, onDestroy only if awake
    // ran.
    c.destroyPending_ = true;
    routines_.stopOwnedBy(c);
    if (wasEnabled) {
        c.onDisable();
    }
    if (c.awoken_) {
        c.onDestroy();
    }
}

void Scene::teardown(GameObject& object) {
    routines_.stopOwnedBy(object);
    for (const auto& c : object.components_) {
        if (!c->destroyPending_) {
            teardown(*c);
        }
    }
}

void Scene::pruneHookLists() {
    const auto prune = [](std::vector<Component*>& list, std::uint8_t hookBit) {
        // Run from destroyPending, outside the hook loops, because forEachLive fixes its count
        // beforehand and a shrinking list would break it.
        std::erase_if(list, [hookBit](const Component* c) { return (c->unusedHooks_ & hookBit) != 0; });
    };
    prune(updateList_, Component::updateHook);
    prune(fixedUpdateList_, Component::fixedUpdateHook);
    prune(lateUpdateList_, Component::lateUpdateHook);
}

void Scene::forgetDoomedComponents() {
    const auto doomed = [](const Component* c) { return c->destroyPending_; };
    std::erase_if(updateList_, doomed);
    std::erase_if(fixedUpdateList_, doomed);
    std::erase_if(lateUpdateList_, doomed);
}

void Scene::destroyPending() {
    // Hooks may destroy more; repeat until nothing is left.
    pruneHookLists();
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        std::vector<Component*> components;
        components.swap(doomedComponents_);
        std::vector<GameObject*> doomed;
        doomed.swap(doomedObjects_);
        for (Component* c : components) {
            if (!c->destroyPending_) {
                teardown(*c);
            }
        }
        for (GameObject* o : doomed) {
            teardown(*o);
        }
        for (GameObject* o : doomed) {
            // Children are doomed too, so only the link to a surviving parent needs cutting.
            Transform* parent = o->transform().parent();
            // Cut only after the teardowns of this round, so their hooks still see the link to the
            // parent.
            if (parent != nullptr && !parent->gameObject().destroyPending_) {
                o->transform().setParent(nullptr, false);
            }
        }
        // The hook lists hold raw pointers, so they let go before the components are freed.
        forgetDoomedComponents();
        for (Component* c : components) {
            std::erase_if(c->owner_->components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (const GameObject* o : doomed) {
            // Needs the object's name and serial, so it comes before the object is freed.
            forgetName(*o, o->name());
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
    }
}

} // namespace engine
