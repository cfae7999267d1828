#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A directional light: it shines along its object's forward from infinitely far away.
class Light : public Component {
public:
    // The first enabled light, else null.
    static Light* main(Scene& scene);

    Color color = Color::white();
    float intensity = 1.0F; // scales the colour
    bool shadows = true;

    // Unit vector the light travels along.
    Vector3 direction() const;

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
