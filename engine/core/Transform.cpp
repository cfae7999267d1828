/*
 * Works out world placements from local ones by walking the parent chain on each call, since no
 * world value is stored. World setters convert into the parent's space and pass the result to the
 * local setters, which number the change. A parent's change leaves its children's numbers alone,
 * so movedSince has to look up the whole chain.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->transformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    return parent_ != nullptr ? Vector3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vector3 worldPosition) {
    setLocalPosition(parent_ != nullptr ? parent_->inverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::setRotation(Quaternion worldRotation) {
    // World is parent times local, so the parent's inverse goes on the left; swapping the factors
    // gives another rotation.
    setLocalRotation(parent_ != nullptr ? (parent_->rotation().inverse() * worldRotation).normalized()
                                        : worldRotation);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::trs(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

namespace {
// A parent flattened on an axis yields the world scale instead of infinity: 6 / 2 gives 3, 6 / 0
// gives 6.
float safeDivide(float a, float b) {
    return b != 0.0F ? a / b : a;
}
} // namespace

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    // A parent from its own subtree would close a loop, and the walks up the chain would never
    // end.
    if (newParent == parent_ || newParent == this || (newParent != nullptr && newParent->isChildOf(*this))) {
        return;
    }
    // Read before the link changes, because these values are derived through parent_.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vector3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        localScale_ = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local values stay as they were: under another parent they mean another
    // world placement.
    changed();
    owner_.hierarchyChanged();
}

Transform* Transform::find(std::string_view childName) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == childName) {
            return c;
        }
    }
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at this transform, so each one counts as its own child.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

bool Transform::movedSince(std::uint64_t count) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // Strictly greater: a change numbered exactly `count` was already there when the caller
        // looked.
        if (t->changedAt_ > count) {
            return true;
        }
    }
    return false;
}

int Transform::siblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

} // namespace engine
