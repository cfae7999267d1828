#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Builds the exam set: the classroom in its room styles, the student and the five neighbours with
// their pointer areas, the classmates behind, the three teachers and their look-around loops, and
// the interface (exam title, grade, progress marks, aiming mark and line).
class ExamBuilder {
public:
    struct Result {
        engine::Ref<engine::GameObject> set;
        engine::Ref<engine::GameObject> interface;
    };

    // When a teacher's loop turns it to the class: the loop's length and the looking part of it.
    struct LookSchedule {
        float cycle;
        float lookFrom;
        float lookUntil;
    };
    static LookSchedule schedule(int teacher, bool secondLoop);

    static constexpr int roomStyles = 3;
    // A neighbour's pointer area, from its feet: low enough that the front row never hides the back row.
    static constexpr engine::Vector3 areaCentre{0.0F, 0.9F, 0.2F};
    static constexpr engine::Vector3 aimPoint{0.0F, 1.35F, 0.2F};
    static constexpr engine::Vector3 eye{0.0F, 6.4F, -6.2F};
    static constexpr engine::Vector3 eyeAngles{34.0F, 0.0F, 0.0F};

    static Result build(engine::Scene& scene, engine::Transform& interfaceRoot, engine::Transform& camera);
};

} // namespace game
