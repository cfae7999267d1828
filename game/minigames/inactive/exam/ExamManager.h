/*
 * Declares the state through which the exam's parts work together. OtherStudents looks at
 * takingExam before it starts a copy, and StudentExam reads takingExam and canCheat while it
 * copies. StudentExam reports back through examPassed and examFailed, so the copying code decides
 * when the exam ends and this class decides what follows.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/flow/MiniGame.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class Text;
} // namespace engine

namespace game {

// The inactive exam: the student copies from neighbours while the teachers look away. Copying while a
// teacher looks fails the exam; finishing the level's number of neighbours passes it.
class ExamManager : public MiniGame {
public:
    static constexpr int teacherCount = 3;
    static constexpr int lastLevel = 25;
    static constexpr float endDelay = 0.5F;

    struct LevelRow {
        const char* examText;
        int neighbours;
        std::vector<int> teachers;
    };
    static LevelRow levelRow(int level);
    // Levels at which teacher 0 plays its second look-around ("anim1").
    static bool teacherZeroPlaysSecondLoop(int level);

    static ExamManager& Instance();

    ExamManager();

    void awake() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;

    void changeLevel();
    void startExam();
    void teacherLooking(int teacher);
    void teacherStopLooking(int teacher);
    // In endless copying this can be called again with each new grade at the top, for as long as
    // takingExam stays true.
    void examPassed();
    // StudentExam calls this on a fixed step that finds it copying with takingExam true and
    // canCheat false, and again on the next step if none of the three has changed.
    void examFailed();
    bool anyTeacherLooking() const;

    int levelExam = 0;
    int levelExamType = 0;
    // Compared for equality with the student's finished count, so it has to lie between 1 and the
    // five neighbours and be set before copying starts.
    int howManyStudentsToCopy = 2;
    engine::Ref<engine::GameObject> studentsToCopy2;
    engine::Ref<engine::GameObject> studentsToCopy3;
    engine::Ref<engine::GameObject> studentsToCopy4;
    engine::Ref<engine::GameObject> studentsToCopy5;
    bool takingExam = false;
    std::array<engine::Ref<engine::GameObject>, teacherCount> teachers;
    engine::Ref<engine::Text> examText;
    // Starts false, so it has to be turned on before the first copying step, which would otherwise
    // fail the exam.
    bool canCheat = false;
    std::array<bool, teacherCount> teacherLookingNow{};
    std::array<engine::Ref<engine::Animator>, teacherCount> teacherAnimator;
    engine::Ref<engine::MeshRenderer> borderWallMat;
    engine::Ref<engine::MeshRenderer> groundMat;
    std::vector<std::shared_ptr<engine::Material>> borderWallMatsLevels;
    std::vector<std::shared_ptr<engine::Material>> groundMatsLevels;
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Color32> camColors;
    bool video = false;

private:
    void teachersIdle();
    void applyRoomStyle();
    void showProgressBar();
    void hideMark();
    void idleAfterTheEnd();
};

} // namespace game
