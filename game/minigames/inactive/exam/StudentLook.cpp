/*
 * Turns the finger's place into an aim, and the aim into a neighbour to copy. Each frame update
 * first moves the student's screen point onto its head, because the angles are measured from
 * there. It then places the mark, measures the angles and casts a ray through the mark. An
 * OtherStudents area found there tells StudentExam what to do, while a release goes to StudentExam
 * directly. The head turns last, from the angles of the same frame.
 */
#include "game/minigames/inactive/exam/StudentLook.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneInstance.h"
#include "game/minigames/inactive/exam/OtherStudents.h"
#include "game/minigames/inactive/exam/StudentExam.h"

#include <cmath>

namespace game {

namespace {
constexpr float degrees = 57.2957795F;

// Counter-clockwise positive, as the interface turns.
float signedAngle(engine::Vector2 from, engine::Vector2 to) {
    // The cross product gives the sign and the dot product the rest: from straight up to straight
    // left is atan2(1, 0), or 90 degrees, and to straight right -90.
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * degrees;
}
} // namespace

StudentLook& StudentLook::Instance() {
    return sceneInstance<StudentLook>("StudentLook");
}

engine::RectTransform* StudentLook::markRect() const {
    return crossHair ? crossHair->getComponent<engine::RectTransform>() : nullptr;
}

// A touch goes before the pointer. When this returns false, the position has not been written.
bool StudentLook::fingerPosition(engine::Vector2& at) const {
    const auto& input = scene().input();
    if (input.touchCount() > 0) {
        at = input.touches().front().position;
        return true;
    }
    if (input.pointerHeld()) {
        at = input.pointerPosition();
        return true;
    }
    return false;
}

void StudentLook::showColors(bool copyingNow) {
    if (auto* mark = crossHair ? crossHair->getComponent<engine::Image>() : nullptr) {
        mark->color = copyingNow ? copyColor : idleColor;
    }
    if (crossHairFill) {
        crossHairFill->color = copyingNow ? copyFillColor : idleFillColor;
    }
    if (gradeCrossHair) {
        gradeCrossHair->setActive(copyingNow);
        if (auto* outline = gradeCrossHair->getComponent<engine::Image>()) {
            outline->color = copyingNow ? copyGradeColor : idleGradeColor;
        }
    }
}

void StudentLook::measureAngles() {
    engine::RectTransform* mark = markRect();
    if (mark == nullptr || !studentPosition) {
        return;
    }
    const engine::Vector2 toMark = mark->screenPosition() - studentPosition->screenPosition();
    // Both angles describe the same direction, measured from up and from down; frontView picks the
    // one for the head. With the mark exactly on the student both come out as 0.
    angle = signedAngle({0.0F, 1.0F}, toMark);
    angleFront = signedAngle({0.0F, -1.0F}, toMark);
}

void StudentLook::letGo() {
    StudentExam::Instance().idle();
    // Forgetting the area makes the next touch on the same neighbour count as entering it.
    pointed_ = {};
    if (engine::RectTransform* mark = markRect(); mark != nullptr && studentPosition) {
        mark->setScreenPosition(studentPosition->screenPosition());
    }
    showColors(false);
    measureAngles();
}

void StudentLook::pointAtArea() {
    const engine::Camera* camera = engine::Camera::main(scene());
    engine::RectTransform* mark = markRect();
    if (camera == nullptr || mark == nullptr) {
        return;
    }
    engine::RaycastHit hit;
    OtherStudents* area = nullptr;
    if (engine::Physics::raycast(scene(), camera->screenPointToRay(mark->screenPosition()), rayLength,
                                 engine::Physics::allLayers, hit) &&
        hit.gameObject != nullptr) {
        area = hit.gameObject->getComponent<OtherStudents>();
    }
    // Only a change of area is passed on; calling on every frame would schedule startCopying over
    // and over. A ray that finds no area only clears pointed_, and the student goes on copying
    // until a negative area or a release stops it.
    if (area != nullptr && area != pointed_.get()) {
        area->copyingStudent();
    }
    pointed_ = area != nullptr ? engine::Ref<OtherStudents>(*area) : engine::Ref<OtherStudents>();
}

void StudentLook::turnHead() {
    engine::RectTransform* mark = markRect();
    if (mark != nullptr && studentPosition) {
        distance = engine::Vector2::distance(studentPosition->anchoredPosition, mark->anchoredPosition);
    }
    // The smoothed angle is held within 90 degrees either way, and the head takes 0.7 of it, so a
    // mark at 120 degrees turns the head by at most 63. The velocity is carried from frame to
    // frame for the smoothing.
    newAngle =
        engine::Mathf::clamp(engine::Mathf::smoothDamp(newAngle, frontView ? angleFront : angle, velocity,
                                                       smoothTime, scene().clock().deltaTime()),
                             -maxAngle, maxAngle);
    if (neck) {
        engine::Transform& head = neck->transform();
        const engine::Vector3 current = head.localEulerAngles();
        // The two kinds of head turn about different axes, x for toon and y with the opposite sign
        // otherwise.
        if (toon) {
            const float roll = video && frontView ? -10.0F : -20.0F;
            head.setLocalEulerAngles({headShare * newAngle, current.y, roll});
        } else {
            head.setLocalEulerAngles({current.x, -headShare * newAngle, 0.0F});
        }
    }
    if (line) {
        // The line takes the unsmoothed angle, so it points at the mark while the head is still
        // catching up.
        line->transform().setLocalEulerAngles({line->transform().localEulerAngles().x, 0.0F, angle});
    }
    if (mask) {
        // The line stops short of the mark: a distance of 300 leaves a length of 200.
        mask->sizeDelta = {lineWidth, distance - lineGap};
    }
}

void StudentLook::followStudent() {
    const engine::Camera* camera = engine::Camera::main(scene());
    if (camera != nullptr && neck && studentPosition) {
        const engine::Vector3 head = camera->worldToScreenPoint(neck->transform().position());
        studentPosition->setScreenPosition({head.x, head.y});
        studentPosition->syncPlacement();
    }
    if (line && crossHair) {
        line->gameObject().setActive(crossHair->activeSelf());
    }
}

void StudentLook::update() {
    followStudent();
    engine::Vector2 finger;
    if (fingerPosition(finger)) {
        if (engine::RectTransform* mark = markRect()) {
            // The mark sits a seventh of the screen's height above the finger, 200 on a screen
            // 1400 high, so the finger does not cover it.
            const float raise = video ? videoRaise : static_cast<float>(scene().screen().height / 7);
            mark->setScreenPosition({finger.x, finger.y + raise});
            mark->syncPlacement();
        }
        measureAngles();
        pointAtArea();
    }
    // Comes after the aiming, so a release in the same frame wins: idle calls off a copy that
    // pointAtArea has just scheduled.
    if (scene().input().pointerReleased()) {
        letGo();
    }
    turnHead();
}

} // namespace game
