#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {
class MeshRenderer;
} // namespace engine

namespace game {

// A teacher who looks around on an animation loop; the loop's events say when it starts and stops
// looking, and its sight rays fade between their calm and their alarm colour.
class Teacher : public engine::Component {
public:
    Teacher();

    void fixedUpdate() override;

    void teacherLooking();
    void teacherStopLooking();

    int number = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> rayImgs;
    engine::Color32 rayActive{255, 80, 80, 255};
    engine::Color32 rayNotActive{255, 200, 90, 255};
    bool changeColorRed = false;
    bool changeColorOrange = false;
    float timer = 0.0F;
    float time = 0.25F;

private:
    void paintRays(engine::Color32 from, engine::Color32 to, float t);
};

} // namespace game
