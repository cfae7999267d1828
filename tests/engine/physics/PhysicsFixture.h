#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physics_test {

// Writes down every physics event its object receives, as "enter Name", "exit Name",
// "hit Name", "left Name" (trigger enter / exit, collision enter / exit with the other object).
class EventLog : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const engine::Collision& c) override {
        note("hit", *c.collider);
        collisions.push_back(c);
    }
    void onCollisionExit(const engine::Collision& c) override { note("left", *c.collider); }

    long count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

    std::vector<std::string> events;
    std::vector<engine::Collision> collisions;

private:
    void note(const char* what, const engine::Collider& other) {
        events.push_back(std::string(what) + " " + other.gameObject().name());
    }
};

// An empty scene stepped one physics step (0.02 s) per frame.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr float step = 0.02F;

    engine::Scene& scene() { return harness.scene(); }
    void steps(int count) { harness.frames(count); }

    engine::GameObject& object(const std::string& name, engine::Vector3 at) {
        engine::GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        return o;
    }
    engine::BoxCollider& box(engine::GameObject& o, engine::Vector3 size, bool trigger = false) {
        auto& c = o.addComponent<engine::BoxCollider>();
        c.setSize(size);
        c.setTrigger(trigger);
        return c;
    }
    engine::Rigidbody& body(engine::GameObject& o, float mass = 1.0F, bool kinematic = false) {
        auto& b = o.addComponent<engine::Rigidbody>();
        b.setMass(mass);
        b.setKinematic(kinematic);
        return b;
    }
    // A static slab whose top is at y = 0.
    engine::GameObject& floor() {
        engine::GameObject& f = object("Floor", {0, -0.5F, 0});
        box(f, {40, 1, 40});
        return f;
    }
    // A dynamic unit cube.
    engine::GameObject& crate(const std::string& name, engine::Vector3 at, float mass = 1.0F) {
        engine::GameObject& o = object(name, at);
        box(o, {1, 1, 1});
        body(o, mass);
        return o;
    }
    // Brings what was built to life now rather than at the next frame.
    void wake() { scene().awakePending(); }

    testing_support::GameHarness harness{
        testing_support::GameHarness::Options{.buildGame = false, .frameSeconds = step}};
};

} // namespace physics_test
