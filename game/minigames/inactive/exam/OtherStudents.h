#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class StudentExam;
class StudentLook;

// The pointer area of a neighbour: the aiming mark entering it starts copying from that neighbour.
// A negative number is an area without a neighbour, where the student stops copying.
class OtherStudents : public engine::Component {
public:
    void copyingStudent();

    engine::Ref<StudentExam> studentExam;
    engine::Ref<StudentLook> studentLook;
    int number = -1;
};

} // namespace game
