/*
 * Turns Bullet's contact manifolds into a sorted list of touching pairs and reports how it differs
 * from the last step. Each update gathers contact points into samples_, folds them into pairs, and
 * merges those with pairs_ by key to find exits and enters. Both lists must stay sorted by key,
 * since the merge and the binary searches rely on it. samples_ is kept until the next gather
 * because deliver reads the contact points of new pairs from it.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/EventDelivery.h"
#include "engine/physics/detail/PhysicsWorld.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

namespace {
// Shapes this far apart still count as touching once they touched: resting bodies jitter by less.
constexpr float stayTolerance = 0.005F;

// The first collider's order fills the high 32 bits, so sorting by key sorts by the first collider
// and then by the second. Pass the lower order first, or one pair would get two different keys.
std::uint64_t keyOf(const Collider& a, const Collider& b) {
    return (static_cast<std::uint64_t>(PhysicsWorld::state(a).order) << 32U) | PhysicsWorld::state(b).order;
}

ContactPoint seenFromOther(ContactPoint p) {
    p.normal = -p.normal;
    return p;
}
} // namespace

void ContactTracker::gather(btCollisionDispatcher& dispatcher) {
    samples_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            // Bullet also keeps points whose shapes are slightly apart. Gaps up to the tolerance
            // are kept here, and touchingPairs decides whether they count.
            if (p.getDistance() > stayTolerance) {
                continue;
            }
            Collider* first = PhysicsWorld::colliderAt(*m.getBody0(), p.m_index0);
            Collider* second = PhysicsWorld::colliderAt(*m.getBody1(), p.m_index1);
            if (first == nullptr || second == nullptr || first == second) {
                continue;
            }
            // Bullet's normal points from the second object towards the first.
            ContactPoint point{fromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5F),
                               fromBullet(p.m_normalWorldOnB), static_cast<float>(p.getDistance())};
            // Each pair gets one fixed direction whichever way Bullet lists it: orders 7 and 3
            // become 3 and 7, and a normal of (0, 1, 0) turns into (0, -1, 0).
            if (PhysicsWorld::state(*first).order > PhysicsWorld::state(*second).order) {
                std::swap(first, second);
                point = seenFromOther(point);
            }
            samples_.push_back({keyOf(*first, *second), first, second, point});
        }
    }
    // Points of one pair may be spread over the manifolds when bodies have several colliders;
    // sorting brings them together, and the stable sort keeps them in the order they were read.
    std::stable_sort(samples_.begin(), samples_.end(),
                     [](const Sample& x, const Sample& y) { return x.key < y.key; });
}

// Looks at the previous step's pairs, so it has to run before update replaces pairs_.
bool ContactTracker::wasTouching(std::uint64_t key) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                     [](const Pair& p, std::uint64_t k) { return p.key < k; });
    return it != pairs_.end() && it->key == key;
}

std::vector<ContactTracker::Pair> ContactTracker::touchingPairs() const {
    std::vector<Pair> touching;
    for (std::size_t i = 0; i < samples_.size();) {
        const Sample& head = samples_[i];
        float closest = std::numeric_limits<float>::max();
        // Walks one run of equal keys and moves i to the start of the next pair; the smallest
        // separation speaks for the whole pair.
        for (; i < samples_.size() && samples_[i].key == head.key; ++i) {
            closest = std::min(closest, samples_[i].point.separation);
        }
        // A gap of 0.003 keeps an existing pair but does not start one. At 0.006 gather has left
        // no sample, so the pair ends.
        if (closest <= 0.0F || wasTouching(head.key)) {
            const bool trigger = head.a->isTrigger() || head.b->isTrigger();
            touching.push_back({head.key, Ref<Collider>(head.a), Ref<Collider>(head.b), trigger});
        }
    }
    return touching;
}

void ContactTracker::update(btCollisionDispatcher& dispatcher, const PhysicsWorld& world) {
    gather(dispatcher);
    std::vector<Pair> now = touchingPairs();
    std::vector<Pair> exits;
    std::vector<Pair> enters;
    std::size_t i = 0;
    std::size_t j = 0;
    // Merges two sorted lists: with old keys 1 and 2 and new keys 2 and 3, pair 1 exits, 2 stays
    // and 3 enters. The size checks come first so that neither list is read past its end.
    while (i < pairs_.size() || j < now.size()) {
        if (j == now.size() || (i < pairs_.size() && pairs_[i].key < now[j].key)) {
            exits.push_back(pairs_[i++]);
        } else if (i == pairs_.size() || now[j].key < pairs_[i].key) {
            enters.push_back(now[j++]);
        } else {
            // A collider became a trigger or stopped being one while touching. The exit goes out
            // as the old kind and the enter as the new kind, so handlers see matching events.
            if (pairs_[i].trigger != now[j].trigger) {
                exits.push_back(pairs_[i]);
                enters.push_back(now[j]);
            }
            ++i;
            ++j;
        }
    }
    // Handlers may ask who touches whom; they see this step's answer.
    pairs_ = std::move(now);
    for (const Pair& p : exits) {
        deliver(p, false, world);
    }
    for (const Pair& p : enters) {
        deliver(p, true, world);
    }
}

// The probe sample carries only the key, which is all the comparison reads. The points are those
// of the current step.
std::vector<ContactPoint> ContactTracker::pointsOf(std::uint64_t key) const {
    const auto range = std::equal_range(samples_.begin(), samples_.end(), Sample{key, nullptr, nullptr, {}},
                                        [](const Sample& x, const Sample& y) { return x.key < y.key; });
    std::vector<ContactPoint> points;
    for (auto it = range.first; it != range.second; ++it) {
        points.push_back(it->point);
    }
    return points;
}

void ContactTracker::deliver(const Pair& pair, bool enter, const PhysicsWorld& world) const {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (a == nullptr || b == nullptr) {
        return; // one side was destroyed: nobody to tell about it
    }
    if (pair.trigger) {
        EventDelivery::trigger(*a, *b, enter);
        EventDelivery::trigger(*b, *a, enter);
        return;
    }
    // Each side gets its own velocity minus the other's: at 3 and 1 along an axis, a is told 2 and
    // b is told -2.
    const Vector3 relative = world.velocityOf(*a) - world.velocityOf(*b);
    Collision forA{b, &b->gameObject(), b->attachedRigidbody(), a, relative, {}};
    Collision forB{a, &a->gameObject(), a->attachedRigidbody(), b, -relative, {}};
    // Exits carry no contact points. On an enter, b gets the same points with the normals turned
    // round.
    if (enter) {
        forA.contacts = pointsOf(pair.key);
        for (const ContactPoint& p : forA.contacts) {
            forB.contacts.push_back(seenFromOther(p));
        }
    }
    EventDelivery::collision(*a, forA, enter);
    EventDelivery::collision(*b, forB, enter);
}

// Scans the stored pairs on either side; a partner that has since been destroyed is left out.
std::vector<Collider*> ContactTracker::touching(const Collider& collider) const {
    std::vector<Collider*> others;
    for (const Pair& p : pairs_) {
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a == &collider && b != nullptr) {
            others.push_back(b);
        } else if (b == &collider && a != nullptr) {
            others.push_back(a);
        }
    }
    return others;
}

} // namespace engine::detail
