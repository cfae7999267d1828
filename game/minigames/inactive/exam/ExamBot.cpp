/*
 * Plays the exam by holding the finger on an uncopied neighbour and lifting it ahead of a look.
 * Each call of play works out the aim and the danger afresh, so only the finger's own state
 * carries over. The danger is predicted from the animators' clocks with the ExamBuilder schedules
 * that shaped the loops.
 */
#include "game/minigames/inactive/exam/ExamBot.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/inactive/exam/ExamBuilder.h"
#include "game/minigames/inactive/exam/ExamManager.h"
#include "game/minigames/inactive/exam/OtherStudents.h"
#include "game/minigames/inactive/exam/StudentExam.h"

#include <algorithm>
#include <cmath>

namespace game {

float ExamBot::secondsUntilLooked() {
    const ExamManager& manager = ExamManager::Instance();
    float soonest = INFINITY;
    for (int t = 0; t < ExamManager::teacherCount; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const engine::Animator* animator = manager.teacherAnimator[i].get();
        if (manager.teacherLookingNow[i]) {
            return 0.0F;
        }
        // Hidden and idle teachers do not count. If none is left the result stays infinite, which
        // play takes as no danger.
        if (animator == nullptr || !manager.teachers[i]->activeSelf() || animator->isInState("idle")) {
            continue;
        }
        const ExamBuilder::LookSchedule s = ExamBuilder::schedule(t, animator->isInState("anim1"));
        const float at = engine::Mathf::repeat(animator->stateTime(), s.cycle);
        if (at >= s.lookFrom && at < s.lookUntil) {
            return 0.0F;
        }
        // The wrap covers a look already over in this round: teacher 0 at 4.0 s of 5.6, looking
        // from 2.6, gives -1.4, which becomes 4.2 s.
        soonest = std::min(soonest, engine::Mathf::repeat(s.lookFrom - at, s.cycle));
    }
    return soonest;
}

std::optional<engine::Vector2> ExamBot::aimAtNextNeighbour() const {
    const engine::Camera* camera = engine::Camera::main(scene_);
    const StudentExam& student = StudentExam::Instance();
    if (camera == nullptr) {
        return std::nullopt;
    }
    for (const OtherStudents* area : scene_.findObjectsOfType<OtherStudents>()) {
        if (area->number < 0 || student.copiedStudent2[static_cast<std::size_t>(area->number)]) {
            continue;
        }
        const engine::Vector3 head =
            camera->worldToScreenPoint(area->transform().position() + ExamBuilder::aimPoint);
        // The division is done in integers, so a height of 1920 gives 274.
        const float raise = static_cast<float>(scene_.screen().height / 7);
        return engine::Vector2{head.x, head.y - raise};
    }
    return std::nullopt;
}

void ExamBot::play(BotFinger& finger) {
    const ExamManager& manager = ExamManager::Instance();
    const auto aim = aimAtNextNeighbour();
    // The margin of 0.35 s is longer than the 0.3 s turn: for a look at 2.6 s the finger lifts
    // from 2.25, just before the body starts turning at 2.3.
    const bool safe = manager.takingExam && manager.canCheat && secondsUntilLooked() > safetySeconds;
    if (!safe || !aim) {
        if (finger.held()) {
            finger.release();
        }
        return;
    }
    if (!finger.held()) {
        finger.press(*aim);
    } else if (engine::Vector2::distance(finger.position(), *aim) > 1.0F) {
        finger.moveTo(*aim);
    }
}

} // namespace game
