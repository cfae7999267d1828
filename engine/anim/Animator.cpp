/*
 * Runs a state machine over an AnimatorController and plays the current state's clip on the
 * object. Game code writes parameters into values_, which is indexed like the controller's
 * parameter list; advance() tests transitions against them, moves time_, writes the pose and sends
 * events, in that order. State changes go through enter(), which restarts the time, forces a new
 * binding and bumps entries_, so that an event loop in progress notices. Pose and events both
 * derive from the unwrapped time_.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sums of frame times land a hair short of exact multiples; exit times should not wait a frame for it.
constexpr double timeTolerance = 1e-6;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
    setController(std::move(controller));
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    reset();
}

// The values are refilled before entering the default state, so none set for an earlier controller
// survives. Without a controller the state is -1, which advance() treats as nothing to play.
void Animator::reset() {
    values_.clear();
    syncValues();
    enter(controller_ ? controller_->defaultState() : -1);
}

// Const because getters need it too, hence the mutable values_. Only the missing tail is appended,
// so values already set stay; this relies on the controller keeping its parameters' indices.
void Animator::syncValues() const {
    if (!controller_) {
        return;
    }
    // A controller may gain parameters after animators picked it up; they start at their defaults.
    for (auto i = static_cast<int>(values_.size()); i < controller_->parameterCount(); ++i) {
        const AnimatorParameter& p = controller_->parameter(i);
        values_.push_back(Value{p.defaultBool, p.defaultFloat, p.defaultInt});
    }
}

// The keys are kept across reset() and setController(), so a name reported under one controller
// stays silent under the next.
void Animator::reportOnce(const std::string& key, const std::string& text) const {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) {
        return;
    }
    reported_.push_back(key);
    Log::line("animator on " + gameObject().name() + ": " + text);
}

int Animator::parameterFor(std::string_view name, AnimatorParameter::Type type) const {
    if (!controller_) {
        // The empty key is shared by all names, so a missing controller is logged once rather than
        // once per parameter.
        reportOnce({}, "no controller, parameter " + std::string(name) + " ignored");
        return -1;
    }
    const int index = controller_->parameterIndex(name);
    if (index < 0) {
        reportOnce(std::string(name), "no parameter " + std::string(name));
        return -1;
    }
    const AnimatorParameter::Type actual = controller_->parameter(index).type;
    if (actual != type) {
        reportOnce(std::string(name), "parameter " + std::string(name) + " is a " +
                                          AnimatorParameter::typeName(actual) + ", not a " +
                                          AnimatorParameter::typeName(type));
        return -1;
    }
    // The index may belong to a parameter the controller gained since the last sync; without this,
    // read() and write() would index past the end of values_.
    syncValues();
    return index;
}

const Animator::Value* Animator::read(std::string_view name, AnimatorParameter::Type type) const {
    const int index = parameterFor(name, type);
    return index < 0 ? nullptr : &values_[static_cast<std::size_t>(index)];
}

// The pointer goes into values_, so use it at once: a later sync or reset may invalidate it.
Animator::Value* Animator::write(std::string_view name, AnimatorParameter::Type type) {
    const int index = parameterFor(name, type);
    return index < 0 ? nullptr : &values_[static_cast<std::size_t>(index)];
}

void Animator::setTrigger(std::string_view name) {
    if (Value* v = write(name, AnimatorParameter::Type::Trigger)) {
        v->flag = true;
    }
}

void Animator::resetTrigger(std::string_view name) {
    if (Value* v = write(name, AnimatorParameter::Type::Trigger)) {
        v->flag = false;
    }
}

bool Animator::isTriggerSet(std::string_view name) const {
    const Value* v = read(name, AnimatorParameter::Type::Trigger);
    return v != nullptr && v->flag;
}

void Animator::setBool(std::string_view name, bool value) {
    if (Value* v = write(name, AnimatorParameter::Type::Bool)) {
        v->flag = value;
    }
}

bool Animator::getBool(std::string_view name) const {
    const Value* v = read(name, AnimatorParameter::Type::Bool);
    return v != nullptr && v->flag;
}

void Animator::setFloat(std::string_view name, float value) {
    if (Value* v = write(name, AnimatorParameter::Type::Float)) {
        v->number = value;
    }
}

// Like the other getters, gives the type's zero value when the lookup fails, which a caller can't
// tell from a stored zero.
float Animator::getFloat(std::string_view name) const {
    const Value* v = read(name, AnimatorParameter::Type::Float);
    return v != nullptr ? v->number : 0.0F;
}

void Animator::setInt(std::string_view name, int value) {
    if (Value* v = write(name, AnimatorParameter::Type::Int)) {
        v->integer = value;
    }
}

int Animator::getInt(std::string_view name) const {
    const Value* v = read(name, AnimatorParameter::Type::Int);
    return v != nullptr ? v->integer : 0;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->parameterIndex(name) >= 0;
}

// Parameters and set triggers are left as they are, so a transition may leave the new state at the
// next update.
void Animator::play(std::string_view stateName, float normalizedTime) {
    const int index = controller_ ? controller_->stateIndex(stateName) : -1;
    if (index < 0) {
        Log::line("animator on " + gameObject().name() + ": no state " + std::string(stateName) + " to play");
        return;
    }
    enter(index);
    // Has to follow enter(), which zeroes the time: 0.5 in a 2 s clip starts at 1 s. The state
    // still counts as fresh, so an event exactly at that time is sent.
    time_ = static_cast<double>(normalizedTime) * controller_->state(index).clip.length();
}

const std::string& Animator::currentStateName() const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    return state_ < 0 ? none : controller_->state(state_).name;
}

bool Animator::isInState(std::string_view stateName) const {
    return state_ >= 0 && controller_->state(state_).name == stateName;
}

float Animator::normalizedTime() const {
    if (state_ < 0) {
        return 0.0F;
    }
    const float length = controller_->state(state_).clip.length();
    // Not wrapped for looping clips: 5 s into a 2 s clip reads 2.5. With a length of 0 it reads 1,
    // so exit times up to 1 are met at once.
    return length > 0.0F ? static_cast<float>(time_ / length) : 1.0F;
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0.0;
    fresh_ = true;
    // Counts re-entering the same state too, which comparing state_ alone would miss.
    ++entries_;
    boundState_ = -1; // objects under the animator may have changed since it last played this state
}

// Indexes values_ directly, so syncValues() must have run first, as it does in advance().
bool Animator::holds(const AnimatorCondition& condition) const {
    const Value& v = values_[static_cast<std::size_t>(condition.parameter)];
    // Int parameters are compared as floats against the float threshold; the other types read the
    // float field.
    const bool isInt = controller_->parameter(condition.parameter).type == AnimatorParameter::Type::Int;
    const float number = isInt ? static_cast<float>(v.integer) : v.number;
    switch (condition.mode) {
    case AnimatorCondition::Mode::TriggerSet:
    case AnimatorCondition::Mode::BoolTrue:
        return v.flag;
    case AnimatorCondition::Mode::BoolFalse:
        return !v.flag;
    case AnimatorCondition::Mode::Greater:
        return number > condition.threshold;
    case AnimatorCondition::Mode::Less:
        return number < condition.threshold;
    case AnimatorCondition::Mode::Equals:
        return number == condition.threshold;
    case AnimatorCondition::Mode::NotEqual:
        return number != condition.threshold;
    }
    return false;
}

// Makes every check before changing anything, so a transition that fails leaves its triggers set
// for another one or a later frame.
bool Animator::tryTake(const AnimatorTransition& transition) {
    if (!transition.valid()) {
        return false;
    }
    // Otherwise an any-state transition whose bool stays true would restart its own target every
    // frame.
    if (transition.from() == AnimatorTransition::anyState && transition.to() == state_ &&
        !transition.canTransitionToSelf()) {
        return false;
    }
    const auto& conditions = transition.conditions();
    const std::optional<float> exitTime = transition.exitTime();
    if (conditions.empty() && !exitTime) {
        transition.reportNeverFires();
        return false;
    }
    // Measured in clip lengths, not seconds. With an exit time of 1, a reading of 0.9999995
    // already passes.
    if (exitTime && normalizedTime() + timeTolerance < *exitTime) {
        return false;
    }
    if (!std::all_of(conditions.begin(), conditions.end(), [this](const auto& c) { return holds(c); })) {
        return false;
    }
    for (const AnimatorCondition& c : conditions) {
        // Bools and numbers keep their values; a trigger is used up by the transition that tested
        // it.
        if (c.mode == AnimatorCondition::Mode::TriggerSet) {
            values_[static_cast<std::size_t>(c.parameter)].flag = false;
        }
    }
    enter(transition.to());
    return true;
}

// Stops at the first transition taken. Going on would test others against the state just entered
// and could chain several changes in one frame.
void Animator::takeTransition() {
    for (const AnimatorTransition* t : controller_->anyStateTransitions()) {
        if (tryTake(*t)) {
            return;
        }
    }
    for (const AnimatorTransition* t : controller_->transitionsFrom(state_)) {
        if (tryTake(*t)) {
            return;
        }
    }
}

float Animator::clipTime(const AnimatorState& state) const {
    const double length = state.clip.length();
    if (length <= 0.0) {
        return 0.0F;
    }
    // At 5 s in a 2 s clip, a looping state samples 1 s and a non-looping one holds 2 s. Exactly
    // at the length, a looping state is already back at 0.
    return static_cast<float>(state.loop ? std::fmod(time_, length) : std::min(time_, length));
}

void Animator::writePose(const AnimatorState& state) {
    if (state.clip.empty()) {
        return;
    }
    // Binds on the first pose after enter(), not in enter() itself, so the paths are resolved
    // against the objects present when the pose is written.
    if (boundState_ != state_) {
        binding_ = AnimationBinding(state.clip, gameObject());
        boundState_ = state_;
    }
    binding_.apply(clipTime(state));
}

void Animator::sendEvents(const AnimatorState& state, double from, bool first) {
    // A member, so its storage is reused from frame to frame.
    passed_.clear();
    state.clip.eventsBetween(from, time_, first, state.loop, passed_);
    if (passed_.empty()) {
        return;
    }
    // A receiver may hand this animator another controller; the events stay valid until they are sent.
    const std::shared_ptr<const AnimatorController> playing = controller_;
    // Taken before the first message, so any enter() made by a receiver, even into the same state,
    // makes the counts differ and stops the loop.
    const unsigned entries = entries_;
    for (const AnimationEvent* event : passed_) {
        // The pose or a receiver may have switched this animator off or changed its state: the rest is stale.
        if (entries_ != entries || !enabled() || !gameObject().activeInHierarchy()) {
            return;
        }
        gameObject().sendMessage(event->operationName);
    }
}

void Animator::advance(float dt) {
    if (!controller_ || state_ < 0) {
        return;
    }
    // Must come before the transitions, whose conditions read values_ by index.
    syncValues();
    takeTransition();
    // Looked up after the transition, so a newly entered state plays in this same frame and
    // receives the whole dt.
    const AnimatorState& state = controller_->state(state_);
    const double from = time_;
    // With both speeds held at zero or above, a non-negative dt can't move the time backwards;
    // eventsBetween() reports nothing for a reversed span.
    time_ += static_cast<double>(dt) * std::max(speed, 0.0F) * std::max(state.speed, 0.0F);
    const bool first = fresh_;
    // Cleared before the pose and the events, because a receiver may call play(), and clearing it
    // afterwards would lose the fresh mark of the state it entered.
    fresh_ = false;
    writePose(state);
    sendEvents(state, from, first);
}

void Animator::onEnable() {
    // The first enabling skips the reset, so parameters set or a state played before then are
    // kept.
    if (wasDisabled_ && !keepStateOnDisable) {
        reset();
    }
    scene().system<AnimatorSystem>().add(*this);
}

void Animator::onDisable() {
    // Stays true from here on, so each later enabling resets unless keepStateOnDisable is set.
    wasDisabled_ = true;
    scene().system<AnimatorSystem>().remove(*this);
}

} // namespace engine
