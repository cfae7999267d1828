/*
 * Collects the rules of one transition through chained calls that each return the transition
 * itself. The when... methods all go through addCondition, which declares the parameter in the
 * owning controller and stores its index, so a test needs no name lookup. The transition keeps a
 * reference to that controller, which must outlive it.
 */
#include "engine/anim/AnimatorTransition.h"

#include "engine/anim/AnimatorController.h"
#include "engine/log/Log.h"

namespace engine {

AnimatorTransition::AnimatorTransition(AnimatorController& controller, int from, int to, bool valid)
    : controller_(controller), from_(from), to_(to), valid_(valid) {}

AnimatorTransition& AnimatorTransition::addCondition(std::string_view name, AnimatorParameter::Type type,
                                                     AnimatorCondition::Mode mode, float threshold) {
    const int parameter = controller_.declareParameter(name, type);
    // One clash disables the whole transition for good. Dropping just the bad condition would
    // leave a transition that fires on fewer tests than were asked for.
    if (parameter < 0) {
        valid_ = false;
    } else {
        conditions_.push_back({mode, parameter, threshold});
    }
    return *this;
}

AnimatorTransition& AnimatorTransition::whenTrigger(std::string_view trigger) {
    return addCondition(trigger, AnimatorParameter::Type::Trigger, AnimatorCondition::Mode::TriggerSet, 0.0F);
}

AnimatorTransition& AnimatorTransition::whenBool(std::string_view name, bool value) {
    // The wanted value is carried by the mode, so the threshold is just filler here.
    return addCondition(name, AnimatorParameter::Type::Bool,
                        value ? AnimatorCondition::Mode::BoolTrue : AnimatorCondition::Mode::BoolFalse, 0.0F);
}

AnimatorTransition& AnimatorTransition::whenFloatGreater(std::string_view name, float threshold) {
    return addCondition(name, AnimatorParameter::Type::Float, AnimatorCondition::Mode::Greater, threshold);
}

AnimatorTransition& AnimatorTransition::whenFloatLess(std::string_view name, float threshold) {
    return addCondition(name, AnimatorParameter::Type::Float, AnimatorCondition::Mode::Less, threshold);
}

// Int values share the float threshold field. A float holds whole numbers exactly up to 16,777,216
// in either direction, so equality tests are exact within that range.
AnimatorTransition& AnimatorTransition::whenIntEquals(std::string_view name, int value) {
    return addCondition(name, AnimatorParameter::Type::Int, AnimatorCondition::Mode::Equals,
                        static_cast<float>(value));
}

AnimatorTransition& AnimatorTransition::whenIntNotEqual(std::string_view name, int value) {
    return addCondition(name, AnimatorParameter::Type::Int, AnimatorCondition::Mode::NotEqual,
                        static_cast<float>(value));
}

AnimatorTransition& AnimatorTransition::whenIntGreater(std::string_view name, int value) {
    return addCondition(name, AnimatorParameter::Type::Int, AnimatorCondition::Mode::Greater,
                        static_cast<float>(value));
}

AnimatorTransition& AnimatorTransition::whenIntLess(std::string_view name, int value) {
    return addCondition(name, AnimatorParameter::Type::Int, AnimatorCondition::Mode::Less,
                        static_cast<float>(value));
}

// Any value counts as having an exit time, even 0, because the field is an optional that starts
// empty.
AnimatorTransition& AnimatorTransition::setExitTime(float normalizedTime) {
    exitTime_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::setCrossFade(float seconds) {
    crossFade_ = seconds;
    return *this;
}

AnimatorTransition& AnimatorTransition::setCanTransitionToSelf(bool can) {
    canTransitionToSelf_ = can;
    return *this;
}

// Call this only on a valid transition: to_ is used as a state index unchecked, and an unknown
// state would be -1. The flag is mutable so that a const transition, as the controller hands them
// out, can still remember it has logged.
void AnimatorTransition::reportNeverFires() const {
    if (reported_) {
        return;
    }
    reported_ = true;
    // anyState is -1 and can't index the states, so it gets its own label.
    const std::string from = from_ == anyState ? std::string("any state") : controller_.state(from_).name;
    Log::line("animator controller " + controller_.name() + ": transition " + from + " -> " +
              controller_.state(to_).name + " has no condition and no exit time, never taken");
}

} // namespace engine
