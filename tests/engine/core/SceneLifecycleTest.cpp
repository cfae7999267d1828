/*
 * Pins down when a scene calls component hooks, how activity, names and placement behave in the
 * hierarchy, and when destruction takes effect. Recorder components write "label:hook" lines to
 * the vector that the global journal points to, and tests compare the order or number of those
 * lines after stepping frames. Spawner and Waker change the scene from inside a hook, to show what
 * joins the running pass and what waits for the next frame.
 */
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/GameHarness.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::GameHarness;

// Not owned. While it is null, recorders stay silent, so hooks that run outside a test's recording
// write nowhere.
std::vector<std::string>* journal = nullptr;

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) {
        if (journal != nullptr) {
            journal->push_back(label_ + ":" + what);
        }
    }
    std::string label_;
};

class Spawner : public engine::Component {
public:
    void update() override {
        // Spawns once, so later frames show the life of a single child.
        if (!spawned_) {
            spawned_ = true;
            scene().createObject("child").addComponent<Recorder>("late-born");
        }
    }

private:
    bool spawned_ = false;
};

// Wakes the given objects from its start.
class Waker : public engine::Component {
public:
    // Borrowed pointers: the objects must still exist when start runs.
    explicit Waker(std::vector<engine::GameObject*> sleepers) : sleepers_(std::move(sleepers)) {}
    void start() override {
        for (engine::GameObject* o : sleepers_) {
            o->setActive(true);
        }
    }

private:
    std::vector<engine::GameObject*> sleepers_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &log_; }
    // log_ is declared after harness and so destroyed before it; clearing the pointer first keeps
    // hooks run while the scene is torn down from writing to a dead vector.
    void TearDown() override { journal = nullptr; }
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    std::vector<std::string> log_;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    harness.scene().createObject("a").addComponent<Recorder>("a");
    // The step equals the 0.02 s advanced below, so the frame holds exactly one fixed update.
    harness.scene().clock().setFixedDeltaTime(0.02F);
    engine::FrameLoop::advance(harness.scene(), 0.02F);
    const std::vector<std::string> expected{"a:awake", "a:enable", "a:start",
                                            "a:fixed", "a:update", "a:late"};
    EXPECT_EQ(log_, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& o = harness.scene().createObject("sleeper");
    // Switched off before the component is added; otherwise the recorder would be due to wake in
    // the next frame.
    o.setActive(false);
    o.addComponent<Recorder>("s");
    harness.frame();
    EXPECT_TRUE(log_.empty());
    // Awake and enable run inside setActive, without a frame. Start is absent because it waits for
    // the next one.
    o.setActive(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"s:awake", "s:enable"}));
    o.setActive(false);
    EXPECT_EQ(log_.back(), "s:disable");
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    harness.scene().createObject("spawner").addComponent<Spawner>();
    harness.frame();
    // The child is born during the update pass and must not be updated in that same pass.
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "late-born:update"), 0);
    harness.frame();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "late-born:start"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "late-born:update"), 1);
}

TEST_F(LifecycleTest, HooksRunInCreationOrderWhicheverStartedFirst) {
    auto& first = harness.scene().createObject("first");
    // Held back for one frame so that b starts first, although a was created first.
    first.setActive(false);
    first.addComponent<Recorder>("a");
    harness.scene().createObject("second").addComponent<Recorder>("b");
    harness.frame();
    first.setActive(true);
    // Drops the lines from b's start and from a's waking, so the positions below are those of one
    // frame.
    log_.clear();
    harness.frame();
    const auto at = [this](const char* entry) {
        // Position of the first matching line; a missing line gives the size of the log, which is
        // after the lines that are there.
        return std::find(log_.begin(), log_.end(), entry) - log_.begin();
    };
    EXPECT_LT(at("a:start"), at("a:update"));
    EXPECT_LT(at("a:update"), at("b:update"));
    EXPECT_LT(at("a:late"), at("b:late"));
}

TEST_F(LifecycleTest, AStartWakesLaterComponentsInTheSamePassAndEarlierOnesNextFrame) {
    auto& earlier = harness.scene().createObject("earlier");
    earlier.setActive(false);
    earlier.addComponent<Recorder>("earlier");
    auto& later = harness.scene().createObject("later-sleeper");
    later.setActive(false);
    harness.scene().createObject("waker").addComponent<Waker>(std::vector{&earlier, &later});
    // Added after the Waker although its object is older: the start pass follows the order in
    // which components were added, so this one is still ahead when the Waker starts, while
    // "earlier" has been passed.
    later.addComponent<Recorder>("later");
    harness.frame();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "later:start"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "earlier:start"), 0);
    harness.frame();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "earlier:start"), 1);
}

TEST_F(LifecycleTest, AComponentDisabledBeforeItsStartStartsOnceEnabledAgain) {
    auto& o = harness.scene().createObject("o");
    auto& rec = o.addComponent<Recorder>("r");
    // Wakes the component without running a frame, so that it can be disabled between its awake
    // and its start.
    harness.scene().awakePending();
    rec.setEnabled(false);
    harness.frame();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "r:start"), 0);
    rec.setEnabled(true);
    harness.frame();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "r:start"), 1);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "r:update"), 1);
}

TEST_F(LifecycleTest, DestructionWaitsForEndOfFrameAndEmptiesRefs) {
    auto& parent = harness.scene().createObject("parent");
    auto& child = harness.scene().createObject("child", &parent.transform());
    auto& rec = child.addComponent<Recorder>("c");
    harness.frame();
    engine::Ref<engine::GameObject> parentRef(parent);
    engine::Ref<Recorder> recRef(rec);
    harness.scene().destroy(parent);
    // destroy() only marks the object: both refs stay valid until the frame ends, and then the
    // child's component goes with the parent.
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(recRef);
    harness.frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(log_.back(), "c:destroy");
    EXPECT_EQ(harness.scene().objectCount(), 0U);
}

TEST_F(LifecycleTest, ComponentDestroyedTwiceInOneFrameIsTornDownOnce) {
    auto& o = harness.scene().createObject("o");
    auto& rec = o.addComponent<Recorder>("r");
    harness.frame();
    harness.scene().destroy(rec);
    // The repeated request must neither run onDestroy again nor touch the component after it is
    // gone.
    harness.scene().destroy(rec);
    harness.frame();
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "r:destroy"), 1);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
}

TEST(Hierarchy, ParentingKeepsOrReplacesWorldPlacement) {
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    auto& parent = harness.scene().createObject("p");
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setLocalRotation(engine::Quaternion::euler(0, 90, 0));
    parent.transform().setLocalScale({2, 2, 2});
    auto& kept = harness.scene().createObject("kept");
    kept.transform().setPosition({10, 0, 5});
    // With true the world placement is kept and the local one is recomputed; a world scale of 1
    // under a parent scaled 2 means a local scale of 0.5.
    kept.transform().setParent(&parent.transform(), true);
    const auto p = kept.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    EXPECT_NEAR(kept.transform().lossyScale().x, 1, 1e-5);

    auto& moved = harness.scene().createObject("moved");
    moved.transform().setLocalPosition({0, 0, 1});
    // With false the local values stay and are read in the parent's space, so the object moves in
    // the world.
    moved.transform().setParent(&parent.transform(), false);
    // One unit forward in a parent turned 90 degrees about y and scaled 2 lands 2 units along +x.
    EXPECT_NEAR(moved.transform().position().x, 12, 1e-4);
    EXPECT_NEAR(moved.transform().position().z, 0, 1e-4);
}

TEST(Hierarchy, ActivityFlowsDownAndLookupsHonourIt) {
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    auto& root = harness.scene().createObject("root");
    auto& child = harness.scene().createObject("child", &root.transform());
    child.addComponent<Recorder>("x");
    std::vector<std::string> sink;
    // These tests have no fixture to set the journal; it is cleared at the end because sink dies
    // before the harness does.
    journal = &sink;
    harness.frame();
    // Changes the root's own flag only. The child keeps activeSelf but is inactive in the
    // hierarchy, and lookups skip it unless asked to include inactive objects.
    root.setActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(root.getComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.getComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(harness.scene().findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(harness.scene().findObjectOfType<Recorder>(true), nullptr);
    // instance() finds the component even though its object is inactive, unlike the default
    // lookups above.
    EXPECT_EQ(harness.scene().instance<Recorder>(), root.getComponentInChildren<Recorder>(true));
    journal = nullptr;
}

TEST(Hierarchy, FindGivesTheFirstActiveOfItsNameAndFollowsRenamesAndDestruction) {
    GameHarness harness{GameHarness::Options{.buildGame = false}};
    engine::Scene& scene = harness.scene();
    auto& older = scene.createObject("button");
    auto& newer = scene.createObject("button");
    auto& renamed = scene.createObject("other");
    EXPECT_EQ(scene.find("button"), &older);
    older.setActive(false);
    EXPECT_EQ(scene.find("button"), &newer);
    // A rename takes the object's place by creation order among its new namesakes.
    renamed.setName("button");
    scene.destroy(newer);
    // Checked before a frame runs: newer still exists but is already marked for destruction, so
    // find passes over it.
    EXPECT_EQ(scene.find("button"), &renamed);
    harness.frame();
    older.setActive(true);
    // Active again, the oldest object takes back its first place among those with this name.
    EXPECT_EQ(scene.find("button"), &older);
    older.setName("gone");
    EXPECT_EQ(scene.find("button"), &renamed);
    EXPECT_EQ(scene.find("gone"), &older);
    EXPECT_EQ(scene.find("other"), nullptr);
}

TEST(Hierarchy, InstanceRegistryIsPerScene) {
    GameHarness first{GameHarness::Options{.buildGame = false}};
    auto& a = first.scene().createObject("a").addComponent<Spawner>();
    EXPECT_EQ(first.scene().instance<Spawner>(), &a);
    // Created while the first scene still holds its Spawner, so a registry shared between scenes
    // would return that one here.
    GameHarness second{GameHarness::Options{.buildGame = false}};
    EXPECT_EQ(second.scene().instance<Spawner>(), nullptr);
}

} // namespace
