/*
 * Fades a teacher's sight rays between two colours and tells the exam manager when looking begins
 * and ends. The two operations registered in the constructor each set one direction flag, clear
 * the other and restart the timer. fixedUpdate then runs the fade and clears both flags at its
 * end, so it does nothing while no fade is under way.
 */
#include "game/minigames/inactive/exam/Teacher.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/inactive/exam/ExamManager.h"

#include <algorithm>

namespace game {

Teacher::Teacher() {
    defineOperation("teacherLooking", &Teacher::teacherLooking);
    defineOperation("teacherStopLooking", &Teacher::teacherStopLooking);
}

void Teacher::teacherLooking() {
    ExamManager::Instance().teacherLooking(number);
    changeColorRed = true;
    changeColorOrange = false;
    timer = 0.0F;
}

void Teacher::teacherStopLooking() {
    ExamManager::Instance().teacherStopLooking(number);
    changeColorOrange = true;
    changeColorRed = false;
    timer = 0.0F;
}

void Teacher::paintRays(engine::Color32 from, engine::Color32 to, float t) {
    const engine::Color color = engine::Color32::lerp(from, to, t).toColor();
    for (const auto& ray : rayImgs) {
        if (ray) {
            ray->material()->color = color;
        }
    }
}

void Teacher::fixedUpdate() {
    if (!changeColorRed && !changeColorOrange) {
        return;
    }
    // Capping at time ends the fade at exactly t = 1: with the default 0.25, a timer of 0.24 plus
    // a step of 0.02 gives 0.25, not 0.26.
    timer = std::min(timer + scene().clock().deltaTime(), time);
    const float t = timer / time;
    if (changeColorRed) {
        paintRays(rayNotActive, rayActive, t);
    } else {
        paintRays(rayActive, rayNotActive, t);
    }
    if (timer >= time) {
        changeColorRed = false;
        changeColorOrange = false;
    }
}

} // namespace game
