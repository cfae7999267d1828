/*
 * Builds the state machine as flat tables: states and transitions in deques, parameters in a
 * vector, all tied together by index. States come first, because a transition looks up its state
 * names when it is added; parameters may appear at any point, declared here or by a transition's
 * conditions. Definition errors are logged and leave the controller usable. The lists of outgoing
 * transitions hold pointers into the transition deque, which stay good because a deque doesn't
 * move its elements when it grows at the end.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/log/Log.h"

namespace engine {

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

AnimatorState& AnimatorController::addState(std::string name, AnimationClip clip) {
    if (const int existing = stateIndex(name); existing >= 0) {
        Log::line("animator controller " + name_ + ": state " + name + " already exists, keeping the first");
        return states_[static_cast<std::size_t>(existing)];
    }
    // Read before the clip is moved from in the next statement.
    const bool loop = clip.loop();
    states_.push_back(AnimatorState{std::move(name), std::move(clip), 1.0F, loop});
    // Keeps fromState_ parallel to states_: transitionsFrom() indexes it by state without a check,
    // so a state without transitions still needs its empty list.
    fromState_.emplace_back();
    if (defaultState_ < 0) {
        defaultState_ = 0;
    }
    return states_.back();
}

void AnimatorController::setDefaultState(std::string_view name) {
    const int index = stateIndex(name);
    if (index < 0) {
        Log::line("animator controller " + name_ + ": no state " + std::string(name) + " to be the default");
        return;
    }
    defaultState_ = index;
}

AnimatorTransition& AnimatorController::addTransition(std::string_view from, std::string_view to) {
    const int fromIndex = stateIndex(from);
    const int toIndex = stateIndex(to);
    const bool valid = fromIndex >= 0 && toIndex >= 0;
    // An invalid transition is still stored, so the caller has something to chain conditions on,
    // but no list points to it. An unknown source leaves -1 in its from index, the same value as
    // anyState, so only valid() tells the two apart.
    if (!valid) {
        Log::line("animator controller " + name_ + ": transition " + std::string(from) + " -> " +
                  std::string(to) + " names an unknown state, never taken");
    }
    AnimatorTransition& transition = transitions_.emplace_back(*this, fromIndex, toIndex, valid);
    if (valid) {
        // Being listed isn't proof of validity: a later condition whose parameter clashes in type
        // clears the flag on a transition already in this list.
        fromState_[static_cast<std::size_t>(fromIndex)].push_back(&transition);
    }
    return transition;
}

AnimatorTransition& AnimatorController::addAnyStateTransition(std::string_view to) {
    const int toIndex = stateIndex(to);
    const bool valid = toIndex >= 0;
    if (!valid) {
        Log::line("animator controller " + name_ + ": transition from any state to unknown state " +
                  std::string(to) + ", never taken");
    }
    AnimatorTransition& transition =
        transitions_.emplace_back(*this, AnimatorTransition::anyState, toIndex, valid);
    if (valid) {
        anyState_.push_back(&transition);
    }
    return transition;
}

// The pointer goes into a vector, so it holds only until the next parameter is declared; callers
// use it at once.
AnimatorParameter* AnimatorController::declared(std::string_view name, AnimatorParameter::Type type) {
    const int index = declareParameter(name, type);
    return index < 0 ? nullptr : &parameters_[static_cast<std::size_t>(index)];
}

void AnimatorController::addTrigger(std::string_view name) {
    declared(name, AnimatorParameter::Type::Trigger);
}

// Works before or after a condition has declared the parameter, since a repeat with the same type
// reaches the same entry and overwrites its default. On a type clash the existing parameter keeps
// its values.
void AnimatorController::addBool(std::string_view name, bool defaultValue) {
    if (AnimatorParameter* p = declared(name, AnimatorParameter::Type::Bool)) {
        p->defaultBool = defaultValue;
    }
}

void AnimatorController::addFloat(std::string_view name, float defaultValue) {
    if (AnimatorParameter* p = declared(name, AnimatorParameter::Type::Float)) {
        p->defaultFloat = defaultValue;
    }
}

void AnimatorController::addInt(std::string_view name, int defaultValue) {
    if (AnimatorParameter* p = declared(name, AnimatorParameter::Type::Int)) {
        p->defaultInt = defaultValue;
    }
}

// After a whenBool("walk", true), declaring "walk" again as Bool gives the same index, while
// declaring it as Float logs the clash and gives -1.
int AnimatorController::declareParameter(std::string_view name, AnimatorParameter::Type type) {
    const int index = parameterIndex(name);
    if (index < 0) {
        parameters_.push_back(AnimatorParameter{std::string(name), type});
        return parameterCount() - 1;
    }
    const AnimatorParameter::Type existing = parameters_[static_cast<std::size_t>(index)].type;
    if (existing != type) {
        Log::line("animator controller " + name_ + ": parameter " + std::string(name) + " is a " +
                  AnimatorParameter::typeName(existing) + ", not a " + AnimatorParameter::typeName(type));
        return -1;
    }
    return index;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
