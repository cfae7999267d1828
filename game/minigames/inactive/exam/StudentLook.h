#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace game {

class OtherStudents;

// The aim: a mark held a little above the finger, a line from the student to it, and the student's
// head turning towards it. The neighbour area under the mark is the one the student copies from.
class StudentLook : public engine::Component {
public:
    static constexpr float maxAngle = 90.0F;
    static constexpr float headShare = 0.7F;
    static constexpr float videoRaise = 125.0F;
    static constexpr float lineGap = 100.0F;
    static constexpr float lineWidth = 25.0F;
    static constexpr float rayLength = 100.0F;

    static StudentLook& Instance();

    void update() override;

    // The copy colours (and the grade outline) while copying, the idle ones otherwise.
    void showColors(bool copyingNow);

    engine::Ref<engine::RectTransform> studentPosition;
    engine::Ref<engine::GameObject> crossHair;
    engine::Ref<engine::Image> crossHairFill;
    engine::Ref<engine::GameObject> gradeCrossHair;
    engine::Color copyColor;
    engine::Color idleColor;
    engine::Color copyFillColor;
    engine::Color idleFillColor;
    engine::Color copyGradeColor;
    engine::Color idleGradeColor;
    float angle = 0.0F;
    float angleFront = 0.0F;
    float newAngle = 0.0F;
    float velocity = 0.0F;
    float smoothTime = 0.1F;
    engine::Ref<engine::GameObject> neck;
    engine::Ref<engine::RectTransform> line;
    engine::Ref<engine::RectTransform> mask;
    float distance = 0.0F;
    bool toon = false;
    bool frontView = false;
    bool video = false;

private:
    // The student's place on the screen is its head's, and the line shows with the mark.
    void followStudent();
    bool fingerPosition(engine::Vector2& at) const;
    void measureAngles();
    void letGo();
    void pointAtArea();
    void turnHead();
    engine::RectTransform* markRect() const;

    engine::Ref<OtherStudents> pointed_;
};

} // namespace game
