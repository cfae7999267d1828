#pragma once

#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The state machine that animators play, defined in code by the game's content and shared by every
// animator that uses it (hold it in a std::shared_ptr). The first state added is the default one.
//
//   auto chest = std::make_shared<AnimatorController>("chest");
//   chest->addState("Closed");
//   chest->addState("Open", openClip);
//   chest->addAnyStateTransition("Open").whenTrigger("openChest");
//
// Parameters named by conditions are declared by them; addTrigger/addBool/addFloat/addInt declare
// those no transition tests, or set a default. Finish the definition before animators play it.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {});
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return name_; }

    // A second state of the same name is refused (logged); the first one is returned.
    AnimatorState& addState(std::string name, AnimationClip clip = {});
    void setDefaultState(std::string_view name);
    // Unknown state names give a transition that is never taken (logged).
    AnimatorTransition& addTransition(std::string_view from, std::string_view to);
    AnimatorTransition& addAnyStateTransition(std::string_view to);

    void addTrigger(std::string_view name);
    void addBool(std::string_view name, bool defaultValue = false);
    void addFloat(std::string_view name, float defaultValue = 0.0F);
    void addInt(std::string_view name, int defaultValue = 0);
    // The index of the parameter, declared now if new; -1 (logged) when it exists with another type.
    int declareParameter(std::string_view name, AnimatorParameter::Type type);

    int stateCount() const { return static_cast<int>(states_.size()); }
    const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
    // -1 when there is no such state.
    int stateIndex(std::string_view name) const;
    // -1 while there are no states.
    int defaultState() const { return defaultState_; }

    int parameterCount() const { return static_cast<int>(parameters_.size()); }
    const AnimatorParameter& parameter(int index) const {
        return parameters_[static_cast<std::size_t>(index)];
    }
    // -1 when there is no such parameter.
    int parameterIndex(std::string_view name) const;

    // In the order they were added; any-state transitions are checked before a state's own.
    const std::vector<const AnimatorTransition*>& anyStateTransitions() const { return anyState_; }
    const std::vector<const AnimatorTransition*>& transitionsFrom(int state) const {
        return fromState_[static_cast<std::size_t>(state)];
    }

private:
    AnimatorParameter* declared(std::string_view name, AnimatorParameter::Type type);

    std::string name_;
    std::deque<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
    std::vector<std::vector<const AnimatorTransition*>> fromState_;
    std::vector<const AnimatorTransition*> anyState_;
    std::vector<AnimatorParameter> parameters_;
    int defaultState_ = -1;
};

} // namespace engine
