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
    if (parent != nullptr) {
        created.transform().setParent(parent, false);
    }
    return created;
}

GameObject& Scene::instantiate(const Template& build, Transform* parent, bool worldPositionStays) {
    GameObject& root = build(*this);
    if (parent != nullptr) {
        root.transform().setParent(parent, worldPositionStays);
    }
    awakePending();
    return root;
}

void Scene::componentAdded(Component& component) {
    updateList_.push_back(&component);
    fixedUpdateList_.push_back(&component);
    lateUpdateList_.push_back(&component);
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
            c->registered_ = true;
            pendingStart_.push_back(ref);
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
        if (c.enabled_ && c.owner_->activeInHierarchy()) {
            c.onEnable();
        }
    } else if (c.awoken_ && c.enabled_) {
        c.onDisable();
    }
}

void Scene::stopRoutinesOf(const GameObject& object) {
    routines_.stopOwnedBy(object);
}

void Scene::startPending() {
    awakePending();
    // Start hooks may add more components; those start next frame.
    const std::size_t count = pendingStart_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i].get();
        if (c == nullptr || c->started_ || c->destroyPending_) {
            continue;
        }
        if (c->awoken_ && c->enabled_ && c->owner_->activeInHierarchy()) {
            c->started_ = true;
            c->start();
        }
    }
    std::erase_if(pendingStart_, [](const Ref<Component>& r) { return !r || r->started_; });
}

template <class Hook>
void Scene::forEachLive(std::vector<Component*>& list, std::uint8_t hookBit, const Hook& hook) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if ((c->unusedHooks_ & hookBit) == 0 && c->isLive()) {
            hook(*c);
        }
    }
}

void Scene::adoptNewSystems() {
    for (auto& system : newSystems_) {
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
    for (const auto& o : objects_) {
        if (!o->destroyPending_ && o->activeInHierarchy() && o->name() == name) {
            return o.get();
        }
    }
    return nullptr;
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
        component.destroyQueued_ = true;
        doomedComponents_.push_back(&component);
    }
}

void Scene::teardown(Component& c) {
    const bool wasEnabled = c.awoken_ && c.enabled_ && c.owner_->activeInHierarchy();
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
            if (parent != nullptr && !parent->gameObject().destroyPending_) {
                o->transform().setParent(nullptr, false);
            }
        }
        forgetDoomedComponents();
        for (Component* c : components) {
            std::erase_if(c->owner_->components_,
                          [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
    }
}

} // namespace engine
