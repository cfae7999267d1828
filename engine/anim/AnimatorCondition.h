#pragma once

namespace engine {

// One test of a transition on a parameter (by its index in the controller).
struct AnimatorCondition {
    enum class Mode {
        TriggerSet, // the trigger is set; taking the transition consumes it
        BoolTrue,
        BoolFalse,
        Greater, // float or int parameter above the threshold
        Less,
        Equals, // int parameter equal to the threshold
        NotEqual,
    };

    Mode mode = Mode::TriggerSet;
    int parameter = -1;
    float threshold = 0.0F;
};

} // namespace engine
