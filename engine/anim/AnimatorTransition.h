#pragma once

#include "engine/anim/AnimatorCondition.h"
#include "engine/anim/AnimatorParameter.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController;

// A way out of a state (or out of any state) into another, taken when all its conditions hold and,
// with an exit time, once the state's normalized time has reached it. Built fluently:
//
//   controller.addTransition("Idle", "Open").whenTrigger("openChest");
//   controller.addTransition("Open", "Opened").setExitTime(1.0F);
//   controller.addAnyStateTransition("Walk").whenBool("walk", true).setCrossFade(0.1F);
//
// A transition with neither conditions nor exit time never fires (logged once when checked).
// Cross-fades snap: the destination starts at once; the duration is kept for the content's record.
class AnimatorTransition {
public:
    static constexpr int anyState = -1;

    AnimatorTransition(AnimatorController& controller, int from, int to, bool valid);

    AnimatorTransition& whenTrigger(std::string_view trigger);
    AnimatorTransition& whenBool(std::string_view name, bool value);
    AnimatorTransition& whenFloatGreater(std::string_view name, float threshold);
    AnimatorTransition& whenFloatLess(std::string_view name, float threshold);
    AnimatorTransition& whenIntEquals(std::string_view name, int value);
    AnimatorTransition& whenIntNotEqual(std::string_view name, int value);
    AnimatorTransition& whenIntGreater(std::string_view name, int value);
    AnimatorTransition& whenIntLess(std::string_view name, int value);
    AnimatorTransition& setExitTime(float normalizedTime);
    AnimatorTransition& setCrossFade(float seconds);
    // Only for transitions from any state: may it restart the state it leads to? True by default.
    AnimatorTransition& setCanTransitionToSelf(bool can);

    int from() const { return from_; }
    int to() const { return to_; }
    // False when a state name was unknown or a parameter name clashed in type: never taken.
    bool valid() const { return valid_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    std::optional<float> exitTime() const { return exitTime_; }
    float crossFadeDuration() const { return crossFade_; }
    bool canTransitionToSelf() const { return canTransitionToSelf_; }
    // Logs, once, that the transition can never be taken.
    void reportNeverFires() const;

private:
    AnimatorTransition& addCondition(std::string_view name, AnimatorParameter::Type type,
                                     AnimatorCondition::Mode mode, float threshold);

    AnimatorController& controller_;
    int from_;
    int to_;
    bool valid_;
    std::vector<AnimatorCondition> conditions_;
    std::optional<float> exitTime_;
    float crossFade_ = 0.0F;
    bool canTransitionToSelf_ = true;
    mutable bool reported_ = false;
};

} // namespace engine
