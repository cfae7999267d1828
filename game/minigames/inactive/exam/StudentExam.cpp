/*
 * Turns the time spent aiming at neighbours into grades and finished neighbours. copy only records
 * the wanted neighbour and schedules startCopying, while idle stops the counting at once. The
 * counting itself is done in fixedUpdate, where copyNeighbour, finishNeighbour and riseGrade can
 * each raise currentGrade. ExamManager is told from here when the exam is passed or failed.
 * resetStudent has to run before another attempt, since the flags of finished neighbours otherwise
 * stay set.
 */
#include "game/minigames/inactive/exam/StudentExam.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/flow/HapticFeedback.h"
#include "game/minigames/inactive/exam/ExamManager.h"
#include "game/minigames/inactive/exam/GradeTextScript.h"

#include <algorithm>

namespace game {

StudentExam& StudentExam::Instance() {
    return sceneInstance<StudentExam>("StudentExam");
}

StudentExam::StudentExam() {
    defineOperation("startCopying", &StudentExam::startCopying);
    defineOperation("clearCopyMarks", &StudentExam::clearCopyMarks);
}

// Also stops what is still running: pendingCopy_ at -1 makes a startCopying that is still due do
// nothing, and clearing changeColorStudent keeps a flash from painting over the restored material.
void StudentExam::resetStudent() {
    currentGrade = 0;
    timer = 0.0F;
    copying = false;
    pendingCopy_ = -1;
    whichStudent = -1;
    finishedStudents = 0;
    for (auto* flags :
         {&copyingStudent, &copiedStudent, &copiedStudent2, &changeColorStudent, &finalColor, &finalColor2}) {
        flags->fill(false);
    }
    copyTimerStudent.fill(0.0F);
    colorTimer_.fill(0.0F);
    for (const auto& rend : rendOtherStudent) {
        if (rend && initialMat) {
            rend->setSharedMaterial(0, initialMat);
        }
    }
    for (auto* marks :
         {&finishedStudentsObj2, &finishedStudentsObj3, &finishedStudentsObj4, &finishedStudentsObj5}) {
        for (const auto& mark : *marks) {
            if (mark) {
                mark->setActive(false);
            }
        }
    }
    if (gradeImg) {
        gradeImg->setFillAmount(0.0F);
    }
    if (gradeImg2) {
        gradeImg2->setFillAmount(0.0F);
    }
    showGrade();
}

// The number is used as an array index, so it has to be 0 to 4; OtherStudents turns a negative one
// into idle. If another neighbour was being copied, time still counts for that one until
// startCopying runs.
void StudentExam::copy(int number) {
    if (studentAnimator) {
        // Triggers that have not been taken up yet would compete with the one set below.
        studentAnimator->resetTrigger("idle");
        for (const char* trigger : copyTriggers) {
            studentAnimator->resetTrigger(trigger);
        }
        if (!copyingStudent[static_cast<std::size_t>(number)]) {
            studentAnimator->setTrigger(copyTriggers[static_cast<std::size_t>(number)]);
        }
    }
    pendingCopy_ = number;
    invoke("startCopying", delayToCopy);
}

void StudentExam::startCopying() {
    // The finger may have let go (or moved on) during the delay.
    if (pendingCopy_ < 0) {
        return;
    }
    copying = true;
    // One neighbour is copied at a time, so the old mark goes before the new one is set.
    copyingStudent.fill(false);
    copyingStudent[static_cast<std::size_t>(pendingCopy_)] = true;
}

void StudentExam::idle() {
    if (studentAnimator) {
        studentAnimator->setTrigger("idle");
    }
    copying = false;
    pendingCopy_ = -1;
    invoke("clearCopyMarks", delayToCopy);
}

void StudentExam::clearCopyMarks() {
    // A copy started during the delay has set copying again, and its mark must stay.
    if (!copying) {
        copyingStudent.fill(false);
    }
}

// Adds the step to the neighbour's own clock and to the shared timer. One neighbour copied from
// zero without a break brings three grades: here at 0.4 s, in riseGrade at 0.8 s because newGrade
// put timer back to 0, and in finishNeighbour at 1 s.
void StudentExam::copyNeighbour(std::size_t n, float step) {
    copyTimerStudent[n] += step;
    timer += step;
    if (copyTimerStudent[n] < timeToPassGrade) {
        if (gradeImg2) {
            gradeImg2->setFillAmount(copyTimerStudent[n] / timeToPassGrade);
        }
        return;
    }
    // The flag lets a neighbour give this grade once. In endless copying the neighbour's clock
    // goes back to 0 instead, ready for the next 0.4 s.
    if (!copiedStudent[n]) {
        newGrade();
        if (canCopySameStudentInfinitely) {
            copyTimerStudent[n] = 0.0F;
        } else {
            copiedStudent[n] = true;
        }
    }
    if (gradeImg2) {
        gradeImg2->setFillAmount((copyTimerStudent[n] - timeToPassGrade) / timeToPassGrade);
    }
}

void StudentExam::finishNeighbour(std::size_t n) {
    // Shuts the neighbour out of further copying, so putting its clock back to 0 below does not
    // start it over.
    copiedStudent2[n] = true;
    newGrade();
    newStudentFinished();
    copyTimerStudent[n] = 0.0F;
    changeColorStudent[n] = true;
    colorTimer_[n] = 0.0F;
}

void StudentExam::setMaterial(std::size_t n, const std::shared_ptr<engine::Material>& from,
                              const std::shared_ptr<engine::Material>& to, float t) {
    engine::MeshRenderer* rend = rendOtherStudent[n].get();
    if (rend == nullptr || !from || !to) {
        return;
    }
    rend->material()->lerp(*from, *to, t);
}

// Fades from finalMat to flashMat in 0.2 s, then to completedMat in 0.5 s. A timer at 0.45 gives
// (0.45 - 0.2) / 0.5 = 0.5, halfway through the second fade.
void StudentExam::colorNeighbour(std::size_t n, float step) {
    colorTimer_[n] += step;
    if (colorTimer_[n] < flashSeconds) {
        setMaterial(n, finalMat, flashMat, colorTimer_[n] / flashSeconds);
    } else if (colorTimer_[n] < flashSeconds + settleSeconds) {
        finalColor[n] = true;
        setMaterial(n, flashMat, completedMat, (colorTimer_[n] - flashSeconds) / settleSeconds);
    } else {
        // A step can jump past 0.7 s, so the last colour is set with t at exactly 1.
        finalColor2[n] = true;
        changeColorStudent[n] = false;
        setMaterial(n, flashMat, completedMat, 1.0F);
    }
}

// The timer runs on across neighbours: 0.2 s at one and 0.2 s at the next make a grade here,
// though neither has reached 0.4 s alone.
void StudentExam::riseGrade() {
    if (gradeImg) {
        gradeImg->setFillAmount(timer / timeToPassGrade);
    }
    if (timer >= timeToPassGrade) {
        timer = 0.0F;
        // The last grade is the ceiling: with five grades the index stops at 4.
        currentGrade = std::min(currentGrade + 1, static_cast<int>(grades.size()) - 1);
        showGrade();
    }
}

void StudentExam::fixedUpdate() {
    const float step = scene().clock().deltaTime();
    // Flashes must play to their end after the student stops copying or the exam is over, so they
    // come before the returns below.
    for (std::size_t n = 0; n < changeColorStudent.size(); ++n) {
        if (changeColorStudent[n]) {
            colorNeighbour(n, step);
        }
    }
    ExamManager& manager = ExamManager::Instance();
    if (!copying || !manager.takingExam) {
        return;
    }
    // Checked before time is added, so the step that fails the exam earns no grade.
    if (!manager.canCheat) {
        manager.examFailed();
        return;
    }
    for (std::size_t n = 0; n < copyingStudent.size(); ++n) {
        if (copyingStudent[n] && copyTimerStudent[n] < copyTimeStudent && !copiedStudent2[n]) {
            copyNeighbour(n, step);
        }
        // Tested after copyNeighbour has added the step, so the step that completes the second
        // also finishes the neighbour.
        if (copyingStudent[n] && copyTimerStudent[n] >= copyTimeStudent && !copiedStudent2[n]) {
            finishNeighbour(n);
        }
        // The tint follows each unfinished neighbour's own progress; after the finish
        // colorNeighbour takes over the material.
        if (!copiedStudent2[n]) {
            setMaterial(n, initialMat, finalMat, copyTimerStudent[n] / copyTimeStudent);
        }
    }
    riseGrade();
}

void StudentExam::showGrade() {
    gradeString = grades.empty() ? std::string() : grades[static_cast<std::size_t>(currentGrade)];
    for (const auto& text : gradeText) {
        if (text) {
            text->setText(gradeString);
        }
    }
}

void StudentExam::newGrade() {
    currentGrade = std::min(currentGrade + 1, static_cast<int>(grades.size()) - 1);
    // Has to come before the rising text, which shows the gradeString written here.
    showGrade();
    timer = 0.0F;
    if (gradeTextUp && canvasParent) {
        engine::GameObject& rising = scene().instantiate(gradeTextUp, &canvasParent->transform(), false);
        rising.transform().setLocalScale(engine::Vector3::one());
        auto* rect = rising.getComponent<engine::RectTransform>();
        auto* mark = crossHair ? crossHair->getComponent<engine::RectTransform>() : nullptr;
        if (rect != nullptr && mark != nullptr) {
            rect->setScreenPosition(mark->screenPosition());
        }
        if (auto* script = rising.getComponent<GradeTextScript>()) {
            script->show(gradeString);
        }
    }
    if (canCopySameStudentInfinitely && currentGrade >= static_cast<int>(grades.size()) - 1) {
        ExamManager::Instance().examPassed();
    }
    HapticFeedback::lightImpact();
}

void StudentExam::showFinishedMark(std::vector<engine::Ref<engine::GameObject>>& marks) {
    // The count has already gone up, so the first finish takes index 0. A set with fewer marks
    // than finished neighbours is left alone.
    const auto index = static_cast<std::size_t>(finishedStudents - 1);
    if (index >= marks.size() || !marks[index]) {
        return;
    }
    marks[index]->setActive(true);
    if (auto* animator = marks[index]->getComponent<engine::Animator>()) {
        animator->setTrigger("anim");
    }
}

void StudentExam::newStudentFinished() {
    ++finishedStudents;
    for (auto* marks :
         {&finishedStudentsObj2, &finishedStudentsObj3, &finishedStudentsObj4, &finishedStudentsObj5}) {
        showFinishedMark(*marks);
    }
    // Equality passes the exam once: with 2 to copy, the second finish passes it and a third does
    // not call again.
    if (finishedStudents == ExamManager::Instance().howManyStudentsToCopy) {
        ExamManager::Instance().examPassed();
    }
}

} // namespace game
