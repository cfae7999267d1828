#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace engine {

// A handle to a scene object or component that reads as empty once its target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {} // NOLINT(google-explicit-constructor): reads like a null pointer
    Ref(T* target) : ptr_(target), life_(target != nullptr ? target->lifeToken() : nullptr) {} // NOLINT
    Ref(T& target) : Ref(&target) {}                                                           // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {} // NOLINT

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

} // namespace engine
