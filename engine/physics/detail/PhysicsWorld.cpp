/*
 * Mirrors the scene's registered colliders and rigidbodies in a Bullet world. A solid at or below
 * a registered body becomes part of that body's shape; triggers and solids without a body get a
 * collision object of their own, and whether `object` is set in the collider's state tells the two
 * cases apart. A step pushes moved transforms into Bullet, simulates, writes the dynamic bodies'
 * poses back and then updates the contacts. Poses and change counts kept from the last match show
 * the next sync what moved. Bodies point straight at shapes the colliders own, which fixes the
 * order of many calls here.
 */
#include "engine/physics/detail/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace engine::detail {

namespace {
// Objects are all added with this one group and mask, so they say nothing about layers; that
// choice is left to the filter callback set in the constructor.
constexpr int filterGroup = btBroadphaseProxy::DefaultFilter;
constexpr int filterMask = btBroadphaseProxy::AllFilter;
// Below these speeds (units and radians per second) for two seconds a body falls asleep.
constexpr float linearSleepSpeed = 0.1F;
constexpr float angularSleepSpeed = 0.15F;

// Touching surfaces use the mean of their materials, whichever part of a body touches.
bool combineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*part*/,
                      int firstIndex, const btCollisionObjectWrapper* second, int /*part*/, int secondIndex) {
    // The index picks the part when the object is a compound body, so two parts of one body can
    // bring different materials.
    const Collider* a = PhysicsWorld::colliderAt(*first->getCollisionObject(), firstIndex);
    const Collider* b = PhysicsWorld::colliderAt(*second->getCollisionObject(), secondIndex);
    // If either side has no collider, the values Bullet combined itself stay. Frictions of 0.2 and
    // 0.6 give 0.4 here, where Bullet's default product would give 0.12.
    if (a != nullptr && b != nullptr) {
        point.m_combinedFriction = 0.5F * (a->material().friction + b->material().friction);
        point.m_combinedRestitution = 0.5F * (a->material().bounciness + b->material().bounciness);
    }
    return false;
}

// Drag takes max(0, 1 - drag * dt) of the speed away each step; Bullet wants it per second.
float dampingFor(float drag, float dt) {
    if (drag <= 0.0F || dt <= 0.0F) {
        return 0.0F;
    }
    // Bullet multiplies the speed by (1 - damping)^dt, so the power 1/dt cancels out over one
    // step. With drag 1 and dt 0.02 the damping is 1 - 0.98^50, about 0.636, and one step keeps
    // 0.98 of the speed. From drag * dt = 1 upwards the damping is 1 and the body stops within the
    // step.
    return 1.0F - std::pow(std::max(0.0F, 1.0F - drag * dt), 1.0F / dt);
}

btVector3 freeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    // Bullet multiplies movement along each axis by its factor, so 0 freezes the axis and 1 leaves
    // it free.
    const auto free = [set](RigidbodyConstraints flag) { return hasFlag(set, flag) ? 0.0F : 1.0F; };
    return {free(x), free(y), free(z)};
}

int checkedLayer(const GameObject& object) {
    // Logged only when an object or body is registered or attached; the layer checks in the syncs
    // call layerIndex() directly, so a bad layer does not fill the log every step.
    if (CollisionFilter::layerIndex(object.layer()) != object.layer()) {
        Log::line("physics: " + object.name() + " is on layer " + std::to_string(object.layer()) +
                  ", outside 0..31; it collides as layer 0");
    }
    return CollisionFilter::layerIndex(object.layer());
}

// Pose of `child` in the unscaled frame of its ancestor `top`; none when it is not below `top`.
std::optional<Pose> poseUnder(const Transform& child, const Transform& top) {
    const std::optional<Placement> local = Placement::under(child, &top);
    if (!local) {
        return std::nullopt;
    }
    // The walk gives the position in the scaled frame of `top`, so its world scale is multiplied
    // in: a child at local x 3 under a `top` scaled by 2 sits at 6.
    return Pose{Vector3::scale(Placement::of(top).scale, local->pose.position), local->pose.rotation};
}

// Has to be asked before poseUnder() for a body's solids: the walk there starts at the parent, so
// it finds no way from an object to itself.
bool onObjectOf(const Collider& collider, const Rigidbody& body) {
    return &collider.gameObject() == &body.gameObject();
}
} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : dampingStep_(scene.clock().fixedDeltaTime()) {
    // This hook is global to Bullet and shared by all worlds. That works because the callback
    // finds everything through the objects' user pointers and keeps no state of its own.
    gContactAddedCallback = &combineMaterials;
    bullet_.setGravity(toBullet(gravity_));
    bullet_.getPairCache()->setOverlapFilterCallback(&filter_);
    // Objects at rest keep their bounds; the ones we move get theirs updated by hand.
    bullet_.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components leave before the systems; any still here let go of Bullet now.
    for (Rigidbody* rb : bodies_) {
        BodyState& b = state(*rb);
        bullet_.removeRigidBody(&b.body);
        b.solids.clear();
        b.triggers.clear();
        // A body with a single solid points straight at that collider's shape, which release()
        // frees in the loop below, so it goes back to its own compound first.
        b.body.setCollisionShape(&b.compound);
        b.world = nullptr;
    }
    for (Collider* c : colliders_) {
        release(*c);
        state(*c).world = nullptr;
    }
}

Collider* PhysicsWorld::colliderAt(const btCollisionObject& object, int childIndex) {
    const auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
    if (tag == nullptr || tag->collider != nullptr) {
        return tag != nullptr ? tag->collider : nullptr;
    }
    if (tag->body == nullptr) {
        return nullptr;
    }
    const std::vector<Collider*>& solids = state(*tag->body).solids;
    // A lone solid is set on the body without a compound around it, so the child index means
    // nothing here.
    if (solids.size() == 1) {
        return solids.front();
    }
    // Child indices match positions in `solids` because rebuildShape() adds the parts in that
    // order. Any change to the list must be followed by a rebuild, or contacts are credited to the
    // wrong collider.
    return childIndex >= 0 && static_cast<std::size_t>(childIndex) < solids.size()
               ? solids[static_cast<std::size_t>(childIndex)]
               : nullptr;
}

// --- colliders -------------------------------------------------------------------------------

void PhysicsWorld::add(Collider& collider) {
    ColliderState& s = state(collider);
    if (s.world != nullptr) {
        return;
    }
    s.world = this;
    // Zero means not numbered yet. remove() leaves the number alone, so a collider that is
    // disabled and enabled again keeps its first one.
    if (s.order == 0) {
        s.order = nextOrder_++;
    }
    colliders_.push_back(&collider);
    attach(collider, ownerOf(collider));
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderState& s = state(collider);
    if (s.world != this) {
        return;
    }
    // A body asleep on this collider would otherwise stay asleep and hang in the air once it is
    // gone.
    wakeTouching(collider);
    detach(collider);
    std::erase(colliders_, &collider);
    s.world = nullptr;
}

void PhysicsWorld::rebuild(Collider& collider) {
    if (state(collider).world == this) {
        wakeTouching(collider);
        reattach(collider);
    }
}

Rigidbody* PhysicsWorld::ownerOf(const Collider& collider) const {
    // Starts at the collider's own object, and the nearest body wins. Bodies not registered in
    // this world are passed over, so the collider falls to one further up, or to none.
    for (const Transform* t = &collider.transform(); t != nullptr; t = t->parent()) {
        Rigidbody* body = t->gameObject().getComponent<Rigidbody>();
        if (body != nullptr && state(*body).world == this) {
            return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::attach(Collider& collider, Rigidbody* owner, bool rebuildOwner) {
    ColliderState& s = state(collider);
    s.body = owner;
    // The world scale is baked into the shape; it is kept so that the syncs can tell when the
    // shape must be built anew.
    s.builtScale = Placement::of(collider.transform()).scale;
    s.bulletShape = ShapeBuilder::build(s.shape, s.builtScale);
    // Triggers need their own object even under a body, since Bullet switches contact response off
    // for a whole object and not for one part of it.
    if (s.trigger || owner == nullptr) {
        giveOwnObject(collider);
        if (owner != nullptr) {
            state(*owner).triggers.push_back(&collider);
        }
        return;
    }
    state(*owner).solids.push_back(&collider);
    // A caller that attaches several colliders passes false and rebuilds the body once at the end;
    // until then the body's shape does not match `solids`.
    if (rebuildOwner) {
        rebuildShape(*owner);
    }
}

void PhysicsWorld::giveOwnObject(Collider& collider) {
    ColliderState& s = state(collider);
    const Motion motion = s.body != nullptr ? state(*s.body).tag.motion : Motion::Static;
    s.tag = {&collider, s.body, motion, s.trigger, checkedLayer(collider.gameObject())};
    // For a collider with its own object `placement` is the world pose of its transform; for a
    // part of a body, partsOf() stores the pose in the body's frame instead.
    s.placement = Pose::of(collider.transform());
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.bulletShape.get());
    // The tag lives in the collider's state because Bullet keeps only this pointer. Tag, shape and
    // transform must be in place before the object is added, as adding it works out its bounds and
    // may already ask the filter about pairs.
    object->setUserPointer(&s.tag);
    int flags = object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (s.trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object->setCollisionFlags(flags);
    object->setWorldTransform(toBullet(s.placement * ShapeBuilder::placement(s.shape, s.builtScale)));
    bullet_.addCollisionObject(object.get(), filterGroup, filterMask);
    // Static solids rest until they first move; triggers stay awake to see sleeping bodies come.
    object->forceActivationState(s.body != nullptr ? DISABLE_DEACTIVATION
                                                   : (s.trigger ? ACTIVE_TAG : ISLAND_SLEEPING));
    s.object = std::move(object);
}

void PhysicsWorld::detach(Collider& collider) {
    ColliderState& s = state(collider);
    if (s.body != nullptr) {
        BodyState& b = state(*s.body);
        // With an own object the collider is a trigger of the body, otherwise a solid. The body
        // must be rebuilt without a solid before release() frees the shape it still points at.
        if (s.object) {
            std::erase(b.triggers, &collider);
        } else {
            std::erase(b.solids, &collider);
            rebuildShape(*s.body);
        }
    }
    release(collider);
}

void PhysicsWorld::release(Collider& collider) {
    ColliderState& s = state(collider);
    // Leaves the body's lists alone, so callers take the collider out of them first or drop the
    // lists as a whole. The object leaves the world before it is destroyed, and the shape goes
    // last because the object uses it.
    if (s.object) {
        bullet_.removeCollisionObject(s.object.get());
        s.object.reset();
    }
    s.body = nullptr;
    s.bulletShape.reset();
}

void PhysicsWorld::reattach(Collider& collider) {
    // The owner is looked up afresh, so this serves a new shape or scale as well as a move to
    // another body. A solid ends up last in the list of its body, which may shift the child
    // indices of others.
    detach(collider);
    attach(collider, ownerOf(collider));
}

// --- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::add(Rigidbody& body) {
    BodyState& b = state(body);
    if (b.world != nullptr) {
        return;
    }
    // Set before the loop below, since ownerOf() passes over bodies that are not registered here.
    b.world = this;
    bodies_.push_back(&body);
    b.tag = {nullptr, &body, b.kinematic ? Motion::Kinematic : Motion::Dynamic, false,
             checkedLayer(body.gameObject())};
    b.body.setUserPointer(&b.tag);
    // Colliders that were static, or belonged to a body further up, now belong here.
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>()) {
        // The last test leaves colliders alone that have a nearer body of their own. detach()
        // rebuilds the former owner each time, while this body waits for the single rebuild after
        // the loop.
        if (state(*c).world == this && state(*c).body != &body && ownerOf(*c) == &body) {
            detach(*c);
            attach(*c, &body, false);
        }
    }
    // The body is not in the world yet, so the rebuild does not enter it; that happens once, on
    // the next line.
    rebuildShape(body);
    enter(b);
}

void PhysicsWorld::remove(Rigidbody& body) {
    BodyState& b = state(body);
    if (b.world != this) {
        return;
    }
    for (Collider* c : b.solids) {
        wakeTouching(*c);
    }
    bullet_.removeRigidBody(&b.body);
    // Cleared before the colliders are attached again, so that ownerOf() finds a body further up,
    // or none, and not this one.
    b.world = nullptr;
    std::erase(bodies_, &body);
    std::vector<Collider*> released = std::move(b.solids);
    released.insert(released.end(), b.triggers.begin(), b.triggers.end());
    // A moved-from vector may hold anything, and the rebuild below must see no parts.
    b.solids.clear();
    b.triggers.clear();
    rebuildShape(body); // lets go of the parts' shapes before they are freed
    for (Collider* c : released) {
        release(*c);
        attach(*c, ownerOf(*c));
    }
}

void PhysicsWorld::reconfigure(Rigidbody& body, bool motionSwitched) {
    BodyState& b = state(body);
    if (!motionSwitched) {
        configure(b);
        b.body.activate(true);
        return;
    }
    // Bullet sorts a body by its flags when it is added, so a switch between kinematic and dynamic
    // takes it out and back in. The old velocities are dropped on the way.
    bullet_.removeRigidBody(&b.body);
    b.body.setLinearVelocity(btVector3(0, 0, 0));
    b.body.setAngularVelocity(btVector3(0, 0, 0));
    configure(b);
    placeBody(body, Pose::of(body.transform()), true);
    enter(b);
    for (Collider* c : b.triggers) {
        // Triggers carry the motion of their body in their tag. Adding them again drops their
        // existing pairs, so the filter decides with the new value.
        state(*c).tag.motion = b.tag.motion;
        readd(*state(*c).object);
    }
}

std::vector<ShapePart> PhysicsWorld::partsOf(Rigidbody& body) {
    std::vector<ShapePart> parts;
    for (Collider* c : state(body).solids) {
        ColliderState& s = state(*c);
        // Stored as well as returned: syncPart() compares against it later. A collider that has
        // just left the body may still be listed while another one's change triggers a rebuild; it
        // counts as sitting at the body's origin until its own sync moves it out.
        s.placement =
            onObjectOf(*c, body) ? Pose{} : poseUnder(c->transform(), body.transform()).value_or(Pose{});
        parts.push_back({s.bulletShape.get(), s.placement * ShapeBuilder::placement(s.shape, s.builtScale),
                         ShapeBuilder::volume(s.shape, s.builtScale)});
    }
    return parts;
}

void PhysicsWorld::rebuildShape(Rigidbody& body) {
    BodyState& b = state(body);
    const bool inWorld = b.body.isInWorld();
    // Shape, mass and frame change together, so the body stays out of the world meanwhile and
    // comes back awake through enter().
    if (inWorld) {
        bullet_.removeRigidBody(&b.body);
    }
    const std::vector<ShapePart> parts = partsOf(body);
    const MassLayout layout = MassLayout::of(parts);
    // Emptied even when a single part follows, so that no pointers to old shapes stay behind.
    while (b.compound.getNumChildShapes() > 0) {
        b.compound.removeChildShapeByIndex(b.compound.getNumChildShapes() - 1);
    }
    // A single part needs no compound. Its shape then sits at the Bullet body's origin, and
    // `frame` alone says where that is in the object. Without parts the body gets the empty
    // compound.
    if (parts.size() == 1) {
        b.body.setCollisionShape(parts.front().shape);
    } else {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            b.compound.addChildShape(toBullet(layout.childPoses[i]), parts[i].shape);
        }
        // Adding children only ever grows a compound's bounds, so without this the extent of
        // removed parts would linger.
        b.compound.recalculateLocalAabb();
        b.body.setCollisionShape(&b.compound);
    }
    b.frame = layout.frame;
    b.unitInertia = layout.unitInertia;
    // Needs the new inertia, as placeBody() needs the new frame: the same object pose now means
    // another transform for the Bullet body.
    configure(b);
    placeBody(body, Pose::of(body.transform()), true);
    if (inWorld) {
        enter(b);
    }
}

void PhysicsWorld::configure(BodyState& b) {
    btRigidBody& body = b.body;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.kinematic) {
        body.setMassProps(0.0F, btVector3(0, 0, 0));
        // Bullet marks a massless body static; a kinematic one must stay among the moving ones.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        // Inertia grows in proportion to mass: a unit inertia of 0.4 and a mass of 5 give 2.
        body.setMassProps(b.mass, toBullet(b.unitInertia * b.mass));
        flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // setMassProps() changes the static flag itself, so the flags worked out above are written
    // after it.
    body.setCollisionFlags(flags);
    // setMassProps() sets only the local inertia; this turns it into the world-space tensor the
    // solver uses.
    body.updateInertiaTensor();
    using C = RigidbodyConstraints;
    body.setLinearFactor(freeAxes(b.constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(
        freeAxes(b.constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    // Bullet stores gravity as a force worked out from the mass, so this comes after the mass is
    // set.
    applyGravity(b);
    applyDamping(b);
    body.setSleepingThresholds(linearSleepSpeed, angularSleepSpeed);
    b.tag.motion = b.kinematic ? Motion::Kinematic : Motion::Dynamic;
}

void PhysicsWorld::applyGravity(BodyState& b) const {
    const int flags = b.body.getFlags();
    // Without the flag Bullet would give the body the world's gravity again each time it is added,
    // undoing the zero set below.
    b.body.setFlags(b.gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    b.body.setGravity(b.gravity ? toBullet(gravity_) : btVector3(0, 0, 0));
}

void PhysicsWorld::applyDamping(BodyState& b) const {
    b.body.setDamping(dampingFor(b.drag, dampingStep_), dampingFor(b.angularDrag, dampingStep_));
}

void PhysicsWorld::enter(BodyState& b) {
    bullet_.addRigidBody(&b.body, filterGroup, filterMask);
    // The state is forced because an ordinary change is ignored while deactivation is disabled; a
    // body that was kinematic could otherwise never sleep.
    b.body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    b.body.setDeactivationTime(0.0F);
    // Makes writeBack() write the pose at least once more, even if the body falls asleep in the
    // next step.
    b.writtenAsleep = false;
}

void PhysicsWorld::placeBody(Rigidbody& body, const Pose& pose, bool teleport) {
    BodyState& b = state(body);
    // Bullet's transform is that of the centre of mass, so the frame is applied on the way in and
    // its inverse in writeBack().
    const btTransform t = toBullet(pose * b.frame);
    if (teleport) {
        b.body.setCenterOfMassTransform(t);
        // Without this a kinematic body would keep its old transform here, and Bullet would read
        // the jump as a velocity.
        b.body.setInterpolationWorldTransform(t);
    } else {
        // Kinematic move: Bullet derives the body's velocity from where it was at the last step.
        b.body.setWorldTransform(t);
    }
    b.synced = pose;
    if (b.body.isInWorld()) {
        bullet_.updateSingleAabb(&b.body);
    }
}

// --- the step --------------------------------------------------------------------------------

void PhysicsWorld::step(float dt) {
    // The damping values hold for one step length only, so they are worked out again when it
    // changes.
    if (dt != dampingStep_) {
        dampingStep_ = dt;
        for (Rigidbody* rb : bodies_) {
            applyDamping(state(*rb));
        }
    }
    syncTransforms();
    for (Rigidbody* rb : bodies_) {
        BodyState& b = state(*rb);
        // Taken before the solver changes it, because velocityOf() has to report the speed a
        // dynamic body hit with.
        b.velocityBeforeStep = fromBullet(b.body.getLinearVelocity());
    }
    // Zero substeps makes Bullet simulate exactly `dt` in one go, without collecting time or
    // interpolating.
    bullet_.stepSimulation(dt, 0);
    writeBack();
    contacts_.update(dispatcher_, *this);
}

void PhysicsWorld::syncTransforms() {
    // Syncing may move colliders between bodies but never changes who is registered.
    for (Rigidbody* rb : bodies_) {
        syncBody(*rb);
    }
    for (Collider* c : colliders_) {
        syncCollider(*c);
    }
}

void PhysicsWorld::syncBody(Rigidbody& body) {
    BodyState& b = state(body);
    if (body.transform().movedSince(b.syncedAt)) {
        b.syncedAt = Transform::changeCount();
        const Pose pose = Pose::of(body.transform());
        // The change count is only a first sieve: a move that ends at the same world pose must not
        // teleport the body or wake it.
        if (pose != b.synced) {
            // A kinematic body follows; a dynamic one moved by hand is teleported there.
            placeBody(body, pose, !b.kinematic);
            b.body.activate(true);
        }
    }
    const int layer = CollisionFilter::layerIndex(body.gameObject().layer());
    if (layer != b.tag.layer) {
        b.tag.layer = layer;
        // Bullet keeps pairs it has already accepted, so the body is taken out and added again for
        // the filter to see the new layer.
        bullet_.removeRigidBody(&b.body);
        enter(b);
    }
}

void PhysicsWorld::syncCollider(Collider& collider) {
    ColliderState& s = state(collider);
    if (collider.transform().movedSince(s.syncedAt)) {
        s.syncedAt = Transform::changeCount();
        s.object ? syncOwnObject(collider) : syncPart(collider);
    }
    // Asked again because the sync above may have turned an own object into a part or the reverse.
    // Parts have no layer of their own in Bullet; the layer of their body counts.
    if (s.object) {
        syncLayer(collider);
    }
}

void PhysicsWorld::syncOwnObject(Collider& collider) {
    ColliderState& s = state(collider);
    const Transform& t = collider.transform();
    const Placement now = Placement::of(t);
    const bool leftItsBody = s.body != nullptr && !Placement::under(t, &s.body->transform());
    if (leftItsBody || now.scale != s.builtScale) {
        reattach(collider);
        return;
    }
    const Pose& pose = now.pose;
    if (pose != s.placement) {
        if (s.body == nullptr && ownerOf(collider) != nullptr) {
            reattach(collider); // a static collider moved under a body
            return;
        }
        // From here only the pose has changed, so the object is moved in place and its shape kept.
        s.placement = pose;
        s.object->setWorldTransform(toBullet(pose * ShapeBuilder::placement(s.shape, s.builtScale)));
        bullet_.updateSingleAabb(s.object.get());
        if (s.body == nullptr) {
            s.object->forceActivationState(ACTIVE_TAG); // a static collider that moves stays awake
            wakeTouching(collider);
        }
    }
}

void PhysicsWorld::syncLayer(Collider& collider) {
    ColliderState& s = state(collider);
    const int layer = CollisionFilter::layerIndex(collider.gameObject().layer());
    if (layer != s.tag.layer) {
        s.tag.layer = layer;
        readd(*s.object);
    }
}

void PhysicsWorld::syncPart(Collider& collider) {
    ColliderState& s = state(collider);
    Rigidbody& body = *s.body;
    if (Placement::of(collider.transform()).scale != s.builtScale) {
        reattach(collider);
        return;
    }
    // A solid on the body's own object cannot shift against it, so only its scale matters. For
    // others the pose is worked out from the local values up to the body: when both move together
    // it stays exactly equal and nothing is rebuilt.
    if (!onObjectOf(collider, body)) {
        const std::optional<Pose> pose = poseUnder(collider.transform(), body.transform());
        if (!pose || *pose != s.placement) {
            reattach(collider);
        }
    }
}

void PhysicsWorld::writeBack() {
    for (Rigidbody* rb : bodies_) {
        BodyState& b = state(*rb);
        const bool asleep = !b.body.isActive();
        // A body that has just fallen asleep is written one last time and then skipped until it
        // wakes. Kinematic bodies are led by their transform and are never written.
        if (b.kinematic || (asleep && b.writtenAsleep)) {
            continue;
        }
        b.writtenAsleep = asleep;
        writeBack(*rb);
    }
}

void PhysicsWorld::writeBack(Rigidbody& body) {
    BodyState& b = state(body);
    Transform& t = body.transform();
    // Unless a body further up was just written back, the body and the solids on its own object
    // match what is written here; whatever else sits below it is looked at again at the next sync.
    const bool matched = !t.movedSince(b.syncedAt);
    // Undoes what placeBody() applied: with no rotation, a centre of mass at y 5 and a frame
    // offset of 1 put the object at y 4.
    const Pose pose = fromBullet(b.body.getWorldTransform()) * b.frame.inverse();
    t.setPosition(pose.position);
    t.setRotation(pose.rotation.normalized());
    // Read back instead of copied from `pose`, because the transform's world pose may differ from
    // it by rounding, and syncBody() would take that for a move by hand.
    b.synced = Pose::of(t);
    if (!matched) {
        return;
    }
    // Stamped after the writes, so they do not count as moves. The body's triggers are not stamped
    // below: their own objects still have to follow and do so at the next sync.
    b.syncedAt = Transform::changeCount();
    for (Collider* c : b.solids) {
        if (onObjectOf(*c, body)) {
            state(*c).syncedAt = b.syncedAt;
        }
    }
}

// --- helpers ---------------------------------------------------------------------------------

void PhysicsWorld::readd(btCollisionObject& object) {
    // For own objects only. Bodies go through removeRigidBody() and enter(), since a plain add
    // would not register them with the dynamics.
    bullet_.removeCollisionObject(&object);
    bullet_.addCollisionObject(&object, filterGroup, filterMask);
}

void PhysicsWorld::readdAll() {
    for (Rigidbody* rb : bodies_) {
        bullet_.removeRigidBody(&state(*rb).body);
        enter(state(*rb));
    }
    for (Collider* c : colliders_) {
        if (state(*c).object) {
            readd(*state(*c).object);
        }
    }
}

void PhysicsWorld::wakeTouching(const Collider& collider) {
    for (Collider* other : contacts_.touching(collider)) {
        // Static colliders have no body and nothing to wake.
        if (Rigidbody* body = state(*other).body) {
            state(*body).body.activate(true);
        }
    }
}

void PhysicsWorld::setGravity(Vector3 gravity) {
    gravity_ = gravity;
    bullet_.setGravity(toBullet(gravity));
    for (Rigidbody* rb : bodies_) {
        // Bullet's own setGravity() passes over sleeping bodies, so each one is set here and then
        // woken to feel the change.
        applyGravity(state(*rb));
        state(*rb).body.activate(true);
    }
}

void PhysicsWorld::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    filter_.setIgnored(layerA, layerB, ignore);
    // Existing pairs were accepted under the old rule, so every object is added again. This wakes
    // all bodies.
    readdAll();
}

Vector3 PhysicsWorld::velocityOf(const Collider& collider) const {
    const ColliderState& s = state(collider);
    if (s.body == nullptr) {
        return {};
    }
    const BodyState& b = state(*s.body);
    // After a step the solver has already changed a dynamic body's velocity: one that landed at 10
    // units per second without bouncing would report about 0.
    return b.kinematic ? fromBullet(b.body.getLinearVelocity()) : b.velocityBeforeStep;
}

} // namespace engine::detail
