/*
 * Plays the exam minigame, in which the student copies from neighbours while teachers may look.
 * The fixture waits for the start screen, sets the level and prepares again; starting it also
 * switches the teachers' animators off, so tests trigger looks by calling the teacher directly. A
 * press aimed at a neighbour runs that neighbour's copy timer, which raises the grade and finally
 * marks the neighbour as finished; enough finished neighbours win, and a look during copying
 * loses. Other tests compare the level table, the wrap after the last level and a full run by the
 * bot.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/bot/Bot.h"
#include "game/flow/Menus.h"
#include "game/flow/MiniGameId.h"
#include "game/flow/MiniGamesManager.h"
#include "game/minigames/inactive/exam/ExamBuilder.h"
#include "game/minigames/inactive/exam/ExamManager.h"
#include "game/minigames/inactive/exam/OtherStudents.h"
#include "game/minigames/inactive/exam/StudentExam.h"
#include "game/minigames/inactive/exam/Teacher.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using game::ExamManager;
using game::MiniGamesManager;
using game::StudentExam;
using Phase = MiniGamesManager::Phase;

struct ExamPlay : ::testing::Test {
    testing_support::GameHarness harness;
    MiniGamesManager& loop = MiniGamesManager::Instance();
    ExamManager& exam = ExamManager::Instance();
    StudentExam& student = StudentExam::Instance();

    void SetUp() override { loop.playOnly(game::Exam); }

    // Sets only the manager's level and leaves the settings store alone. Tests can therefore read
    // the stored level with a default of -1 to see whether the game itself wrote one.
    void waitForLevel(int level) {
        ASSERT_TRUE(harness.runUntil([&] { return loop.waitingToPlayMiniGame(); }, 3.0));
        ASSERT_EQ(loop.currentMiniGame, game::Exam);
        exam.levelExam = level;
        loop.prepareMiniGame();
        harness.seconds(1.0);
    }

    // Starts the exam with the teachers held at the board, so only the test decides when they look.
    void startLevel(int level = 0) {
        waitForLevel(level);
        harness.tap(harness.screenCenter());
        ASSERT_TRUE(exam.takingExam);
        for (const auto& animator : exam.teacherAnimator) {
            animator->setEnabled(false);
        }
    }

    // Where the finger goes so that the mark, a seventh of the screen above it, is on the neighbour.
    engine::Vector2 fingerFor(int number) {
        const auto* camera = engine::Camera::main(harness.scene());
        for (const auto* area : harness.scene().findObjectsOfType<game::OtherStudents>()) {
            if (area->number == number) {
                const engine::Vector3 at =
                    camera->worldToScreenPoint(area->transform().position() + game::ExamBuilder::aimPoint);
                // The finger goes below the target because the mark sits above the finger. The
                // division is in whole numbers: a screen 1920 high gives an offset of 274.
                return {at.x, at.y - static_cast<float>(harness.scene().screen().height / 7)};
            }
        }
        // Records a failure without stopping the test, which then carries on with a default point.
        ADD_FAILURE() << "no neighbour " << number;
        return {};
    }

    float copied(int number) const { return student.copyTimerStudent[static_cast<std::size_t>(number)]; }
    bool finished(int number) const { return student.copiedStudent2[static_cast<std::size_t>(number)]; }
};

// The grade reaches 1 at 0.4 s and 2 at 0.8 s of copying, and finishing the neighbour adds the
// third. The 0.03 s tolerance leaves room for the timer to overshoot by a frame. One finished
// neighbour of two must leave the phase at Playing.
TEST_F(ExamPlay, CopyingRaisesTheGradeEveryFourTenthsAndTwoNeighboursPassLevelZero) {
    harness.store().SetInt("levelExamType", 2);
    exam.levelExamType = 2;
    startLevel(0);
    EXPECT_EQ(exam.howManyStudentsToCopy, 2);
    EXPECT_EQ(exam.examText->text(), "Exam: English");
    harness.press(fingerFor(0));
    ASSERT_TRUE(harness.runUntil([&] { return student.copying; }, 1.0));
    EXPECT_EQ(student.whichStudent, 0);
    ASSERT_TRUE(harness.runUntil([&] { return copied(0) >= 0.4F; }, 1.0));
    EXPECT_EQ(student.currentGrade, 1);
    ASSERT_TRUE(harness.runUntil([&] { return student.currentGrade == 2; }, 1.0));
    EXPECT_NEAR(copied(0), 0.8F, 0.03F) << "the next grade after a further 0.4 s";
    ASSERT_TRUE(harness.runUntil([&] { return finished(0); }, 1.0));
    EXPECT_EQ(student.currentGrade, 3) << "finishing the neighbour gives a grade too";
    EXPECT_EQ(student.finishedStudents, 1);
    EXPECT_TRUE(student.finishedStudentsObj2[0]->activeSelf());
    EXPECT_EQ(loop.phase(), Phase::Playing);

    // The finger slides to the second neighbour without being lifted, so copying has to pick up
    // the new target during the same press.
    harness.moveTo(fingerFor(3));
    ASSERT_TRUE(harness.runUntil([&] { return loop.phase() == Phase::Won; }, 3.0));
    harness.release();
    EXPECT_TRUE(finished(3));
    EXPECT_FALSE(exam.takingExam);
    EXPECT_EQ(harness.store().GetInt("levelExam", -1), 1);
    EXPECT_EQ(harness.store().GetInt("levelExamType", -1), 0) << "a pass always stores room style 0";
    EXPECT_EQ(exam.levelExamType, 0) << "style 2 wraps at three styles";
    EXPECT_EQ(loop.currentLevel, 1);
}

// The look blocks cheating at once, but the loss is noticed on the following frame, hence the
// single frame between the two checks. A stored level of -1 means that the failure wrote nothing.
TEST_F(ExamPlay, ATeacherLookingWhileTheStudentCopiesFailsTheExam) {
    startLevel(0);
    harness.press(fingerFor(4));
    ASSERT_TRUE(harness.runUntil([&] { return student.copying; }, 1.0));
    exam.teachers[0]->getComponent<game::Teacher>()->teacherLooking();
    EXPECT_FALSE(exam.canCheat);
    harness.frame();
    EXPECT_EQ(loop.phase(), Phase::Lost);
    EXPECT_FALSE(exam.takingExam);
    EXPECT_FALSE(student.crossHair->activeSelf()) << "the mark is hidden";
    EXPECT_EQ(harness.store().GetInt("levelExam", -1), -1) << "a failed exam keeps its level";
    harness.release();
}

// Holding for 0.5 s must yield more than 0.2 s of copying, which leaves less than 0.3 s for the
// delay before copying starts.
TEST_F(ExamPlay, LookingTeachersCostNothingWhileTheStudentDoesNotCopy) {
    startLevel(0);
    exam.teachers[0]->getComponent<game::Teacher>()->teacherLooking();
    harness.seconds(0.5);
    EXPECT_EQ(loop.phase(), Phase::Playing);
    exam.teachers[0]->getComponent<game::Teacher>()->teacherStopLooking();
    EXPECT_TRUE(exam.canCheat);
    harness.press(fingerFor(0));
    harness.seconds(0.5);
    EXPECT_EQ(loop.phase(), Phase::Playing);
    EXPECT_GT(copied(0), 0.2F);
    harness.release();
}

// The press lasts one frame, and the wait after it is long enough to reveal a delayed start that
// was not cancelled by the release.
TEST_F(ExamPlay, LettingGoBeforeTheCopyDelayStartsNoCopying) {
    startLevel(0);
    harness.press(fingerFor(0));
    harness.frame();
    harness.release();
    harness.seconds(0.5);
    EXPECT_FALSE(student.copying);
    EXPECT_EQ(copied(0), 0.0F);
}

// One row of the level table; teachers holds the indexes of those who must be visible, and the
// remaining ones must be hidden.
struct RowCase {
    int level;
    const char* text;
    int neighbours;
    std::vector<int> teachers;
};

struct ExamLevels : ExamPlay, ::testing::WithParamInterface<RowCase> {};

// The level is assigned before going through the menu, and the expected text belongs to that same
// level: row 2 shows Biology, so this call must not advance the number itself.
TEST_P(ExamLevels, NextLevelSetsUpTheRowsTextNeighboursAndTeachers) {
    const RowCase c = GetParam();
    waitForLevel(0);
    exam.levelExam = c.level;
    game::Menus::Instance().nextLevel();
    EXPECT_EQ(exam.examText->text(), c.text);
    EXPECT_EQ(exam.howManyStudentsToCopy, c.neighbours);
    for (int t = 0; t < ExamManager::teacherCount; ++t) {
        const bool shown = std::find(c.teachers.begin(), c.teachers.end(), t) != c.teachers.end();
        EXPECT_EQ(exam.teachers[static_cast<std::size_t>(t)]->activeSelf(), shown) << "teacher " << t;
    }
    const std::array<engine::GameObject*, 4> bars{exam.studentsToCopy2.get(), exam.studentsToCopy3.get(),
                                                  exam.studentsToCopy4.get(), exam.studentsToCopy5.get()};
    // The first bar stands for two neighbours, hence the offset of 2. With three neighbours only
    // index 1 may be active.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i]->activeSelf(), static_cast<int>(i) + 2 == c.neighbours);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExamLevels,
                         ::testing::Values(RowCase{0, "Exam: English", 2, {0}},
                                           RowCase{2, "Exam: Biology", 3, {1}},
                                           RowCase{4, "Exam: Science", 3, {2}},
                                           RowCase{6, "Exam: Art", 2, {0, 2}},
                                           RowCase{15, "Exam: Philosophy", 2, {0, 1, 2}},
                                           RowCase{25, "Exam: Math", 4, {0, 1, 2}}));

// Needs no harness, as the rule is a static function of the level. Levels absent from the list
// must answer false, so both sides of the table are covered.
TEST(ExamLevelTable, TeacherZeroTakesItsSecondLoopAtItsLevels) {
    for (int level = 0; level <= ExamManager::lastLevel; ++level) {
        const bool second = level == 1 || level == 3 || level == 5 || level == 8 || level == 10 ||
                            level == 11 || level == 14 || level == 15 || level == 17 || level == 20 ||
                            level == 22;
        EXPECT_EQ(ExamManager::teacherZeroPlaysSecondLoop(level), second) << level;
    }
}

// Calls the pass directly, skipping the copying, and expects the wrap both in the manager and in
// the store.
TEST_F(ExamPlay, AfterLevelTwentyFiveComesLevelZero) {
    startLevel(25);
    exam.examPassed();
    EXPECT_EQ(exam.levelExam, 0);
    EXPECT_EQ(harness.store().GetInt("levelExam", -1), 0);
}

// Uses the waiting helper rather than the starting one, so the teachers' animators stay on and the
// bot has to cope with their looks. Level 15 shows all three teachers and asks for two neighbours.
TEST_F(ExamPlay, TheBotPassesWithTheTeachersLookingAround) {
    waitForLevel(15);
    game::Bot bot(harness.scene());
    std::optional<game::Bot::Level> level;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            bot.step();
            level = bot.takeFinishedLevel();
            return level.has_value();
        },
        60.0))
        << "phase " << static_cast<int>(loop.phase()) << " taking " << exam.takingExam << " finished "
        << student.finishedStudents << " of " << exam.howManyStudentsToCopy;
    EXPECT_EQ(level->miniGame, game::Exam);
    EXPECT_EQ(level->outcome, game::Bot::Outcome::Won);
}

} // namespace
