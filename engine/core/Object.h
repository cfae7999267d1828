#pragma once

#include <memory>

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref<T> can point at.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool alive() const { return life_->alive; }

private:
    std::shared_ptr<LifeToken> life_;
};

} // namespace engine
