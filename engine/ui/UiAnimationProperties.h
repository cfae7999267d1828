#pragma once

namespace engine {

// Lets clips and tweens drive the interface by property name:
//   "alpha"  the opacity of the object's transparency group, or of its graphic's colour when it has
//            no group (1 when it has neither);
//   "color"  the colour of the object's graphic (white when it has none).
// An object without the component is left alone. The interface system registers them when it starts.
class UiAnimationProperties {
public:
    static void registerAll();
};

} // namespace engine
