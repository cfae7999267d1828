#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Placement of a GameObject: local position, rotation and scale under an optional parent.
// World values are derived through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vector3 p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(Quaternion q) {
        localRotation_ = q;
        changed();
    }
    void setLocalEulerAngles(Vector3 degrees) { setLocalRotation(Quaternion::euler(degrees)); }
    void setLocalScale(Vector3 s) {
        localScale_ = s;
        changed();
    }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setPosition(Vector3 worldPosition);
    void setRotation(Quaternion worldRotation);
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }
    void translate(Vector3 worldOffset) { setPosition(position() + worldOffset); }
    void rotate(Vector3 localEulerDegrees) {
        setLocalRotation(localRotation_ * Quaternion::euler(localEulerDegrees));
    }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 transformPoint(Vector3 local) const { return localToWorldMatrix().multiplyPoint3x4(local); }
    Vector3 inverseTransformPoint(Vector3 world) const {
        return worldToLocalMatrix().multiplyPoint3x4(world);
    }
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // With `worldPositionStays` the world placement is kept and the local one recomputed.
    void setParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    Transform* find(std::string_view childName) const;
    bool isChildOf(const Transform& ancestor) const;
    int siblingIndex() const;

    // Every change of a local placement or of a parent, anywhere, takes the next number of one count:
    // a cache of world placements (the physics world's) can tell whether anything moved since it last
    // looked without working the placements out again.
    static std::uint64_t changeCount() { return changeCount_; }
    // Whether this transform or any of its parents changed after `count`.
    bool movedSince(std::uint64_t count) const;

private:
    void changed() { changedAt_ = ++changeCount_; }

    static inline std::uint64_t changeCount_ = 0;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::uint64_t changedAt_ = 0; // the count at this transform's own last change; 0 if never
};

} // namespace engine
