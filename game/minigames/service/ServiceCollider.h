#pragma once

#include "engine/core/Component.h"

namespace game {

// An invisible guide surface: while the finger is over it, dragged objects keep a fixed depth (the
// top surface, behind the counter) or a fixed height (the counter).
class ServiceCollider : public engine::Component {
public:
    void update() override;
    void changeAxis();

    bool top = false;
    int layer = 0;

private:
    void dragOn();

    bool pressed_ = false;
};

} // namespace game
