#pragma once

#include "engine/physics/Collision.h"

namespace engine {
class Collider;
}

namespace engine::detail {

// Hands trigger and contact events to every component on a collider's object and, when that is
// another object, on its body's object. Only components of active objects that are not being
// destroyed receive them, checked before each call since an earlier call may change that.
class EventDelivery {
public:
    static void trigger(Collider& self, Collider& other, bool enter);
    static void collision(Collider& self, const Collision& collision, bool enter);

private:
    template <class Hook> static void toReceivers(Collider& self, const Hook& hook);
};

} // namespace engine::detail
