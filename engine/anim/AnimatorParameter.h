#pragma once

#include <string>

namespace engine {

// A named input of an animator controller. A trigger is a flag that stays set until a transition
// that tests it is taken (or it is reset).
struct AnimatorParameter {
    enum class Type { Trigger, Bool, Float, Int };

    static constexpr const char* typeName(Type type) {
        switch (type) {
        case Type::Trigger:
            return "trigger";
        case Type::Bool:
            return "bool";
        case Type::Float:
            return "float";
        case Type::Int:
            return "int";
        }
        return "?";
    }

    std::string name;
    Type type = Type::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0F;
    int defaultInt = 0;
};

} // namespace engine
