/*
 * Passes the aim's arrival at an area on to the student, and recolours the mark to match.
 */
#include "game/minigames/inactive/exam/OtherStudents.h"

#include "game/minigames/inactive/exam/ExamManager.h"
#include "game/minigames/inactive/exam/StudentExam.h"
#include "game/minigames/inactive/exam/StudentLook.h"

namespace game {

void OtherStudents::copyingStudent() {
    StudentExam* student = studentExam.get();
    StudentLook* look = studentLook.get();
    if (student == nullptr || look == nullptr) {
        return;
    }
    // Handled before the takingExam check, so that aiming away stops the student even when no exam
    // is running.
    if (number < 0) {
        student->idle();
        look->showColors(false);
        return;
    }
    if (!ExamManager::Instance().takingExam) {
        return;
    }
    student->copy(number);
    student->whichStudent = number;
    look->showColors(true);
}

} // namespace game
