/*
 * Runs one exam from level choice to result. awake loads the stored level, changeLevel sets up the
 * room, teachers and progress bar for it, and startExam opens the copying and starts the teachers'
 * loops. During the exam teacherLooking and teacherStopLooking keep canCheat in step with the
 * looks. examPassed or examFailed, whichever comes first, clears takingExam, reports to
 * MiniGamesManager and leaves the teachers to be calmed after a delay.
 */
#include "game/minigames/inactive/exam/ExamManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/exam/StudentExam.h"
#include "game/minigames/inactive/exam/StudentLook.h"
#include "game/minigames/inactive/exam/Teacher.h"
#include "game/services/GameConfig.h"
#include "game/services/QuilloAnalytics.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* levelKey = "levelExam";
constexpr const char* roomKey = "levelExamType";
// Levels count from zero, as in levelRow; teacher 0 plays the shorter second loop on these.
constexpr std::array<int, 11> secondLoopLevels{1, 3, 5, 8, 10, 11, 14, 15, 17, 20, 22};
} // namespace

ExamManager& ExamManager::Instance() {
    return sceneInstance<ExamManager>("ExamManager");
}

ExamManager::ExamManager() {
    // invoke finds an operation by this name, so the text must match the one used when the exam
    // ends.
    defineOperation("changeLevel", &ExamManager::changeLevel);
    defineOperation("idleAfterTheEnd", &ExamManager::idleAfterTheEnd);
}

ExamManager::LevelRow ExamManager::levelRow(int level) {
    // Title, neighbours to copy and teachers present. Row 6, for instance, asks for two neighbours
    // under teachers 0 and 2. The size comes from lastLevel, so too few rows would still compile
    // and leave default ones at the end.
    static const std::array<LevelRow, lastLevel + 1> rows{{
        {"Exam: English", 2, {0}},    {"Exam: Math", 3, {0}},
        {"Exam: Biology", 3, {1}},    {"Exam: Philosophy", 4, {0}},
        {"Exam: Science", 3, {2}},    {"Exam: Economy", 5, {0}},
        {"Exam: Art", 2, {0, 2}},     {"Exam: English", 4, {2}},
        {"Exam: Math", 5, {1}},       {"Exam: Science", 5, {0}},
        {"Exam: Economy", 2, {0, 2}}, {"Exam: Math", 3, {0, 1}},
        {"Exam: Biology", 5, {0}},    {"Exam: Science", 5, {2}},
        {"Exam: Economy", 3, {0, 1}}, {"Exam: Philosophy", 2, {0, 1, 2}},
        {"Exam: Biology", 4, {0, 2}}, {"Exam: Economy", 4, {0, 2}},
        {"Exam: Math", 4, {0, 1}},    {"Exam: Math", 5, {0}},
        {"Exam: Math", 3, {0, 1, 2}}, {"Exam: Math", 4, {0, 2}},
        {"Exam: Math", 5, {2}},       {"Exam: Math", 5, {0, 1}},
        {"Exam: Math", 5, {2}},       {"Exam: Math", 4, {0, 1, 2}},
    }};
    // A stored level outside the table falls back to the nearest row instead of reading past it.
    return rows[static_cast<std::size_t>(std::clamp(level, 0, lastLevel))];
}

bool ExamManager::teacherZeroPlaysSecondLoop(int level) {
    return std::find(secondLoopLevels.begin(), secondLoopLevels.end(), level) != secondLoopLevels.end();
}

void ExamManager::awake() {
    levelExamType = scene().store().GetInt(roomKey, 0);
    levelExam = scene().store().GetInt(levelKey, 0);
}

void ExamManager::prepareMiniGame() {
    changeLevel();
}

void ExamManager::startMiniGame() {
    startExam();
}

// Level and copying progress are kept; unlike changeLevel, this does not reset the student.
void ExamManager::secondChance() {
    hideMark();
}

void ExamManager::hideMark() {
    StudentLook& look = StudentLook::Instance();
    if (look.crossHair) {
        look.crossHair->setActive(false);
    }
}

void ExamManager::teachersIdle() {
    for (const auto& animator : teacherAnimator) {
        if (animator) {
            // Triggers still waiting are cleared first, or a leftover "anim" could start the loop
            // again right after "idle".
            for (const char* trigger : {"idle", "anim", "anim1"}) {
                animator->resetTrigger(trigger);
            }
            animator->setTrigger("idle");
        }
    }
}

void ExamManager::applyRoomStyle() {
    const auto styles = static_cast<int>(camColors.size());
    // With no styles the upper limit below would be -1, which std::clamp does not allow.
    if (styles == 0) {
        return;
    }
    const auto style = static_cast<std::size_t>(std::clamp(levelExamType, 0, styles - 1));
    if (borderWallMat && style < borderWallMatsLevels.size()) {
        borderWallMat->setSharedMaterial(0, borderWallMatsLevels[style]);
    }
    if (groundMat && style < groundMatsLevels.size()) {
        groundMat->setSharedMaterial(0, groundMatsLevels[style]);
    }
    if (cam) {
        cam->backgroundColor = camColors[style].toColor();
    }
}

void ExamManager::showProgressBar() {
    const std::array<engine::GameObject*, 4> bars{studentsToCopy2.get(), studentsToCopy3.get(),
                                                  studentsToCopy4.get(), studentsToCopy5.get()};
    // Bar i stands for i + 2 neighbours, so 3 shows the second bar. Numbers outside 2 to 4 show
    // the bar of five.
    const int shown = howManyStudentsToCopy >= 2 && howManyStudentsToCopy <= 4 ? howManyStudentsToCopy : 5;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        if (bars[i] != nullptr) {
            bars[i]->setActive(static_cast<int>(i) + 2 == shown);
        }
    }
}

void ExamManager::changeLevel() {
    hideMark();
    StudentExam::Instance().resetStudent();
    for (const auto& teacher : teachers) {
        if (teacher) {
            teacher->setActive(false);
        }
    }
    teachersIdle();
    if (!video) {
        applyRoomStyle();
    }
    if (teachers[0]) {
        teachers[0]->setActive(true);
    }
    // Video mode has a fixed exam with five neighbours and teacher 0, whatever level is stored.
    const LevelRow row = video ? LevelRow{"Exam: Math", 5, {0}} : levelRow(levelExam);
    if (examText) {
        examText->setText(row.examText);
    }
    howManyStudentsToCopy = row.neighbours;
    for (std::size_t t = 0; t < teachers.size(); ++t) {
        if (teachers[t]) {
            teachers[t]->setActive(std::find(row.teachers.begin(), row.teachers.end(), static_cast<int>(t)) !=
                                   row.teachers.end());
        }
    }
    // An exam can end in the middle of a look, and going idle cuts the loop before its stop event,
    // so the flags are cleared by hand.
    teacherLookingNow.fill(false);
    showProgressBar();
}

void ExamManager::startExam() {
    StudentLook& look = StudentLook::Instance();
    if (look.crossHair && !video) {
        look.crossHair->setActive(true);
    }
    // The flags and canCheat are set together and before the loops start, so the first look begins
    // from a matching state.
    teacherLookingNow.fill(false);
    canCheat = true;
    takingExam = true;
    for (std::size_t i = 0; i < teacherAnimator.size(); ++i) {
        if (teacherAnimator[i]) {
            const bool second = i == 0 && teacherZeroPlaysSecondLoop(levelExam);
            teacherAnimator[i]->setTrigger(second ? "anim1" : "anim");
        }
    }
}

bool ExamManager::anyTeacherLooking() const {
    return std::any_of(teacherLookingNow.begin(), teacherLookingNow.end(),
                       [](bool looking) { return looking; });
}

void ExamManager::teacherLooking(int teacher) {
    teacherLookingNow[static_cast<std::size_t>(teacher)] = true;
    // Worked out from all teachers: if 0 and 2 both look and 0 turns away, copying stays barred
    // until 2 does too.
    canCheat = !anyTeacherLooking();
}

void ExamManager::teacherStopLooking(int teacher) {
    teacherLookingNow[static_cast<std::size_t>(teacher)] = false;
    canCheat = !anyTeacherLooking();
}

void ExamManager::idleAfterTheEnd() {
    engine::Log::line("Teachers Idle");
    teachersIdle();
    StudentExam::Instance().idle();
}

void ExamManager::examPassed() {
    // Ignores a second result for the same exam, so the level cannot advance twice.
    if (!takingExam) {
        return;
    }
    invoke("idleAfterTheEnd", endDelay);
    HapticFeedback::lightImpact();
    const auto styles = static_cast<int>(camColors.size());
    levelExamType = levelExamType + 1 >= styles ? 0 : levelExamType + 1;
    scene().store().SetInt(roomKey, 0);
    // After the last level the count starts again at 0. The new level is stored at once, so the
    // next awake finds it.
    levelExam = levelExam + 1 > lastLevel ? 0 : levelExam + 1;
    scene().store().SetInt(levelKey, levelExam);
    // Cleared before the result is reported, so a call back into this class finds the exam already
    // over.
    takingExam = false;
    hideMark();
    MiniGamesManager::Instance().miniGameCompleted();
}

void ExamManager::examFailed() {
    if (!takingExam) {
        return;
    }
    // The level is left as it is, so the next changeLevel sets up the same exam. The teachers keep
    // moving until the delay has passed.
    invoke("idleAfterTheEnd", endDelay);
    for (const char* line : {"exam Failed Can Cheat previous", "examFailed", "examFailed exam manager",
                             "examfailed - can cheat"}) {
        engine::Log::line(line);
    }
    HapticFeedback::lightImpact();
    takingExam = false;
    hideMark();
    MiniGamesManager::Instance().miniGameFailed();
    QuilloAnalytics::Instance().LogAttributionEvent(GameConfig::Instance().settings.tokens.examFailed);
}

} // namespace game
