#pragma once

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimationEvent;

// Plays an AnimatorController on its object: parameters set by game code choose the transitions,
// the current state's clip writes its tracks every frame and sends its events to this object
// (gameObject().sendMessage). Runs in the per-frame phase after the components' update
// (AnimatorSystem) on the scaled frame time, so it stands still while its object is inactive or
// time is stopped.
//
// Each frame: at most one transition is taken (any-state ones first, then the current state's, in
// the order they were added), consuming the triggers it tests; then the state's time advances by
// dt × speed × state speed, the pose at the new time is written, and the events passed are sent.
// Triggers stay set until a transition takes them or resetTrigger clears them.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    // Multiplies every state's speed; below zero counts as zero.
    float speed = 1.0F;
    // Off (the default): deactivating the object or disabling the animator, then activating it again,
    // sends it back to the default state with every parameter at its default, as game engines do.
    bool keepStateOnDisable = false;

    // Starts the default state with default parameters.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Unknown names and names of another type are ignored with one log line per name.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool isTriggerSet(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInt(std::string_view name, int value);
    int getInt(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Jumps to a state at once (its pose is written at the next update). Unknown names are logged.
    void play(std::string_view stateName, float normalizedTime = 0.0F);
    // Back to the default state, parameters at their defaults.
    void reset();

    // Empty without a controller or states.
    const std::string& currentStateName() const;
    bool isInState(std::string_view stateName) const;
    // Seconds in the current state.
    float stateTime() const { return static_cast<float>(time_); }
    // Time in the state over its clip's length: 1 when a clip has played once, beyond it while a
    // looping clip goes on. A state whose clip has no length reads 1.
    float normalizedTime() const;

    // One frame of playback; AnimatorSystem calls it.
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Value {
        bool flag = false;
        float number = 0.0F;
        int integer = 0;
    };

    // Index of the parameter, or -1 (reported once per name) when it is missing or of another type.
    int parameterFor(std::string_view name, AnimatorParameter::Type type) const;
    const Value* read(std::string_view name, AnimatorParameter::Type type) const;
    Value* write(std::string_view name, AnimatorParameter::Type type);
    void reportOnce(const std::string& key, const std::string& text) const;
    void syncValues() const;

    void enter(int state);
    bool tryTake(const AnimatorTransition& transition);
    bool holds(const AnimatorCondition& condition) const;
    void takeTransition();
    float clipTime(const AnimatorState& state) const;
    void writePose(const AnimatorState& state);
    void sendEvents(const AnimatorState& state, double from, bool first);

    std::shared_ptr<const AnimatorController> controller_;
    mutable std::vector<Value> values_;
    mutable std::vector<std::string> reported_;
    int state_ = -1;
    double time_ = 0.0;
    bool fresh_ = true;
    unsigned entries_ = 0;
    int boundState_ = -1;
    AnimationBinding binding_;
    std::vector<const AnimationEvent*> passed_;
    bool wasDisabled_ = false;
};

} // namespace engine
