/*
 * Keeps an object's effective activity in step with its own flag and its parent's, and reports
 * changes of activity, name and components to the scene. setActive and a change of parent both end
 * in refreshActivity, which walks down the tree.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <utility>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Components go first: their destructors may still look at the object.
    components_.clear();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActivity();
}

void GameObject::setName(std::string name) {
    // The scene lists objects by name and needs the old one to find the entry.
    const std::string previous = std::exchange(name_, std::move(name));
    scene_.renamed(*this, previous);
}

void GameObject::hierarchyChanged() {
    refreshActivity();
}

void GameObject::refreshActivity() {
    const Transform* parent = transform_.parent();
    const bool nowActive = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    // An unchanged result ends the walk: a child switched off itself stays off when its parent
    // comes on, and so does everything below it.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    // Stored before the hooks run, because Scene::activityChanged and Component::isLive read it.
    activeInHierarchy_ = nowActive;
    if (!nowActive) {
        scene_.stopRoutinesOf(*this);
    }
    for (const auto& c : components_) {
        scene_.activityChanged(*c, nowActive);
    }
    for (Transform* child : transform_.children()) {
        child->gameObject().refreshActivity();
    }
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    scene_.componentAdded(added);
}

void GameObject::sendMessage(std::string_view operation) {
    bool received = false;
    // Indexing: an operation may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // The call stands left of ||, so later components get the message even after one has taken
        // it.
        received = components_[i]->callOperation(operation) || received;
    }
    if (!received) {
        Log::line(std::string("no operation ").append(operation).append(" on ").append(name_));
    }
}

} // namespace engine
