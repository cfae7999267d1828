/*
 * Fans one event out to components: trigger and collision wrap the matching hook in a lambda,
 * toReceivers picks the objects, and toComponents calls the hook on each component. The collider's
 * own object hears of the event before its body's object.
 */
#include "engine/physics/detail/EventDelivery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine::detail {

namespace {
bool receives(const GameObject& object) {
    return object.activeInHierarchy() && !object.destroyPending();
}

template <class Hook> void toComponents(GameObject& object, const Hook& hook) {
    if (!receives(object)) {
        return;
    }
    // A hook may add components or end this object; walk a snapshot and check each time.
    std::vector<Ref<Component>> snapshot;
    // The snapshot holds Refs because a hook may destroy a later component. A component added by a
    // hook is not in it and misses this event.
    snapshot.reserve(object.components().size());
    for (const auto& c : object.components()) {
        snapshot.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : snapshot) {
        Component* c = ref.get();
        // The object is checked again for each component, so a hook that deactivates it stops the
        // rest of the walk from receiving the event.
        if (c != nullptr && !c->destroyQueued() && receives(object)) {
            hook(*c);
        }
    }
}
} // namespace

template <class Hook> void EventDelivery::toReceivers(Collider& self, const Hook& hook) {
    GameObject& own = self.gameObject();
    const Rigidbody* body = self.attachedRigidbody();
    GameObject* bodyObject = body != nullptr ? &body->gameObject() : nullptr;
    toComponents(own, hook);
    // With the body on the collider's own object, a second pass would call every hook twice.
    if (bodyObject != nullptr && bodyObject != &own) {
        toComponents(*bodyObject, hook);
    }
}

void EventDelivery::trigger(Collider& self, Collider& other, bool enter) {
    toReceivers(self, [&](Component& c) { enter ? c.onTriggerEnter(other) : c.onTriggerExit(other); });
}

void EventDelivery::collision(Collider& self, const Collision& collision, bool enter) {
    toReceivers(self,
                [&](Component& c) { enter ? c.onCollisionEnter(collision) : c.onCollisionExit(collision); });
}

} // namespace engine::detail
