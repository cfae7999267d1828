/*
 * Gives a scene object its identity, activity state and owned components, with typed searches over
 * itself, its ancestors and its descendants. addComponent hands the new component to attach, which
 * stores it and queues it with the scene, so awake has not run yet when the caller gets the
 * reference. The searches build on getComponent or getComponents, whose dynamic_cast also matches
 * base classes and which leave out components already being torn down. The pointers they return
 * are not owning.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// A scene object: name, tag, layer, active flag, transform and components.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool destroyPending() const { return destroyPending_; }

    // The arguments go to T's constructor, where owner_ is still null: gameObject, transform and
    // scene work only after attach.
    template <class T, class... Args> T& addComponent(Args&&... args);

    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // Starts at this object itself and climbs to the root, whatever the activity along the way.
    template <class T> T* getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Runs the named operation on every component that defines it; logs when none does.
    void sendMessage(std::string_view operation);

    // Called by Transform when the parent changes: recomputes the effective activity.
    void hierarchyChanged();

private:
    friend class Scene;

    void attach(std::unique_ptr<Component> component);
    void refreshActivity();
    template <class Visit> void visitTree(bool includeInactive, const Visit& visit) const;

    // A plain reference: the scene owns the object and must outlive it.
    Scene& scene_;
    std::uint64_t serial_ = 0; // creation order in its scene
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of the own flag and those of the ancestors. refreshActivity keeps it current,
    // so reading it needs no walk up the tree.
    bool activeInHierarchy_ = true;
    // Set for the whole subtree as soon as Scene::destroy is called, while the object itself is
    // freed later.
    bool destroyPending_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args> T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move; the component stays at its heap address, so the reference remains
    // good.
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T> T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyPending_) {
            found.push_back(t);
        }
    }
    return found;
}

template <class Visit> void GameObject::visitTree(bool includeInactive, const Visit& visit) const {
    // An inactive object hides its whole subtree, as no descendant of it can be active.
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    // False from visit skips the descendants of this object only; its siblings are still visited.
    if (!visit(*this)) {
        return;
    }
    for (const Transform* child : transform_.children()) {
        child->gameObject().visitTree(includeInactive, visit);
    }
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    visitTree(includeInactive, [&found](const GameObject& o) {
        // Siblings still come by after a match, so this test keeps the first one found.
        if (found == nullptr) {
            found = o.getComponent<T>();
        }
        return found == nullptr;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    visitTree(includeInactive, [&found](const GameObject& o) {
        for (T* t : o.getComponents<T>()) {
            found.push_back(t);
        }
        return true;
    });
    return found;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject().getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine
