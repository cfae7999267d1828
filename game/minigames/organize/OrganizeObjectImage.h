#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
}

namespace game {

class Follow3D;

// The marker over one space: free, taken, or briefly lit while a dragged object hovers over it.
class OrganizeObjectImage : public engine::Component {
public:
    void start() override;
    void fixedUpdate() override;

    void putActiveColor();
    void putInactiveColor();
    void putSelectedColor();
    // Follows the drop target of its space.
    void updatePosition();

    int number = 0;
    engine::Ref<Follow3D> follow3D;
    engine::Color activeColor = engine::Color::white();
    engine::Color inactiveColor = engine::Color::clear();
    engine::Color selectedColor = engine::Color::white();
    engine::Ref<engine::Image> img;
    float timer = 0.0F;
    float time = 0.125F;
    bool colorGreen = false;

private:
    void show(engine::Color color);
};

} // namespace game
