#pragma once

#include "engine/math/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Named values on an object that clips and tweens can drive without knowing the module that owns them.
// The interface module registers, once at start-up, e.g.
//
//   AnimationProperties::registerFloat("alpha", getAlpha, setAlpha);   // transparency group opacity
//   AnimationProperties::registerColor("color", getColor, setColor);   // image or text colour
//
// Clips write a Float or Color track through the setter; tweens read the start value through the
// getter; both are required. Registering a name again replaces its functions. Main thread only.
class AnimationProperties {
public:
    using FloatGetter = std::function<float(const GameObject&)>;
    using FloatSetter = std::function<void(GameObject&, float)>;
    using ColorGetter = std::function<Color(const GameObject&)>;
    using ColorSetter = std::function<void(GameObject&, Color)>;

    struct FloatProperty {
        FloatGetter get;
        FloatSetter set;
    };
    struct ColorProperty {
        ColorGetter get;
        ColorSetter set;
    };

    static void registerFloat(std::string name, FloatGetter get, FloatSetter set);
    static void registerColor(std::string name, ColorGetter get, ColorSetter set);

    // nullptr when nothing is registered under the name. The pointer stays valid for the program's
    // life, also across later registrations.
    static const FloatProperty* findFloat(std::string_view name);
    static const ColorProperty* findColor(std::string_view name);
};

} // namespace engine
