/*
 * Holds the copying student's state as arrays that share one neighbour index, next to a grade and
 * a timer common to all neighbours. OtherStudents drives it through copy and idle, and StudentLook
 * calls idle when the finger lets go. The scene references may be empty; the code tests them
 * before use.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
class Material;
class MeshRenderer;
class Text;
} // namespace engine

namespace game {

// The player's student: copies from the neighbour the mark points at, which raises the grade every
// 0.4 s of copying and finishes that neighbour after a second.
class StudentExam : public engine::Component {
public:
    static constexpr int neighbours = 5;
    // Neighbour numbers: 0 left, 1 top left, 2 top right, 3 right, 4 top.
    static constexpr std::array<const char*, neighbours> copyTriggers{"copyLeft", "copyTopLeft",
                                                                      "copyTopRight", "copyRight", "copyTop"};

    static StudentExam& Instance();

    StudentExam();

    void fixedUpdate() override;

    void resetStudent();
    // The copy animation towards neighbour `number`; copying starts after delayToCopy.
    void copy(int number);
    void idle();
    void newGrade();
    void newStudentFinished();

    std::vector<std::string> grades;
    float timeToPassGrade = 0.4F;
    int currentGrade = 0;
    // Copying time since the last grade, whichever neighbour it came from; newGrade and riseGrade
    // put it back to 0.
    float timer = 0.0F;
    std::vector<engine::Ref<engine::Text>> gradeText;
    engine::Ref<engine::Image> gradeImg;
    engine::Ref<engine::Image> gradeImg2;
    engine::Ref<engine::Animator> studentAnimator;
    bool copying = false;
    // At most one is true while copying; after idle the mark lingers for delayToCopy.
    std::array<bool, neighbours> copyingStudent{};
    // The neighbour has given its grade at timeToPassGrade; this stays false in endless copying.
    std::array<bool, neighbours> copiedStudent{};
    // The neighbour is finished and gives nothing more until resetStudent.
    std::array<bool, neighbours> copiedStudent2{};
    // True while the finishing flash plays.
    std::array<bool, neighbours> changeColorStudent{};
    std::array<bool, neighbours> finalColor{};
    std::array<bool, neighbours> finalColor2{};
    // Kept when the aim moves away, so a neighbour left at 0.3 s goes on from 0.3 s later.
    std::array<float, neighbours> copyTimerStudent{};
    std::array<engine::Ref<engine::MeshRenderer>, neighbours> rendOtherStudent;
    float copyTimeStudent = 1.0F;
    std::shared_ptr<engine::Material> initialMat;
    std::shared_ptr<engine::Material> finalMat;
    std::shared_ptr<engine::Material> flashMat;
    std::shared_ptr<engine::Material> completedMat;
    engine::Template gradeTextUp;
    engine::Ref<engine::GameObject> canvasParent;
    engine::Ref<engine::GameObject> crossHair;
    // The neighbour last aimed at; idle leaves it as it is.
    int whichStudent = -1;
    std::string gradeString;
    engine::Ref<engine::GameObject> gradePos;
    // Four alternative sets of finish marks; each finish lights the next mark in all sets that are
    // long enough.
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj2;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj3;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj4;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj5;
    int finishedStudents = 0;
    // Lets a neighbour give grades again and again, and makes reaching the last grade in newGrade
    // pass the exam.
    bool canCopySameStudentInfinitely = false;
    float delayToCopy = 0.15F;

private:
    static constexpr float flashSeconds = 0.2F;
    static constexpr float settleSeconds = 0.5F;

    void startCopying();
    void clearCopyMarks();
    void copyNeighbour(std::size_t n, float step);
    void finishNeighbour(std::size_t n);
    void colorNeighbour(std::size_t n, float step);
    void riseGrade();
    void showGrade();
    void setMaterial(std::size_t n, const std::shared_ptr<engine::Material>& from,
                     const std::shared_ptr<engine::Material>& to, float t);
    void showFinishedMark(std::vector<engine::Ref<engine::GameObject>>& marks);

    // The neighbour waiting for startCopying, or -1 when the wait has been called off.
    int pendingCopy_ = -1;
    std::array<float, neighbours> colorTimer_{};
};

} // namespace game
