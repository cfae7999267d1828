#pragma once

#include <string>

namespace engine {

// At `time` seconds into its clip, the animator's object receives sendMessage(operationName).
struct AnimationEvent {
    float time = 0.0F;
    std::string operationName;
};

} // namespace engine
