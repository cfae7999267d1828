/*
 * Assembles the classroom from simple shapes and wires it to the exam's components. ExamManager,
 * StudentExam and StudentLook are created first, because the helpers store renderers, animators
 * and interface parts straight into their fields. The room has to come before the pupils, since
 * buildPupils links the pointer areas it finds under the set, the floor's included. Neighbour and
 * teacher numbers serve as array indices here and in the components, so they must agree
 * everywhere. The teachers' loops are laid out from schedule, which ExamBot reads too, so their
 * timing has a single source.
 */
#include "game/minigames/inactive/exam/ExamBuilder.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/kit/Props.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenKit.h"
#include "game/kit/ScreenStyle.h"
#include "game/minigames/inactive/exam/ExamManager.h"
#include "game/minigames/inactive/exam/GradeTextScript.h"
#include "game/minigames/inactive/exam/OtherStudents.h"
#include "game/minigames/inactive/exam/OtherTeenStudent.h"
#include "game/minigames/inactive/exam/StudentExam.h"
#include "game/minigames/inactive/exam/StudentLook.h"
#include "game/minigames/inactive/exam/Teacher.h"

#include <array>
#include <memory>
#include <string>

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Shape = Props::Shape;

namespace {

// Designer values of the classroom: desks 1.7 apart sideways and 1.9 between rows.
constexpr float columnX = 1.7F;
constexpr float rowZ = 1.9F;
// The last row of classmates sits at 3 * 1.9 = 5.7, so the teachers stand between it and the
// blackboard at 7.8.
constexpr float teacherZ = 6.4F;
// Time for a half turn, used before and after the look. It must fit before lookFrom and between
// lookUntil and the end of the cycle, or the keys in lookAround would no longer be in time order.
constexpr float turnSeconds = 0.3F;
const Color skin = Color::hex(0xF3C9A5);

// The number is the index into the student's arrays, the shirts and the leans. The place is
// measured from the player's own student, who sits at the origin.
struct NeighbourPlace {
    int number;
    Vector3 at;
};
// Left, top left, top right, right, top.
constexpr std::array<NeighbourPlace, StudentExam::neighbours> neighbourPlaces{{
    {0, {-columnX, 0, 0}},
    {1, {-columnX, 0, rowZ}},
    {2, {columnX, 0, rowZ}},
    {3, {columnX, 0, 0}},
    {4, {0, 0, rowZ}},
}};

// One look of the room. ExamManager picks it by index, so the order of the table decides which
// room a stored type shows.
struct RoomStyle {
    Color wall;
    Color ground;
    Color sky;
};
constexpr std::array<RoomStyle, ExamBuilder::roomStyles> styles{{
    {Color::hex(0xF3E3C3), Color::hex(0xC98F5A), Color::hex(0x8FD3F4)},
    {Color::hex(0xCDE7F7), Color::hex(0xB8B3AD), Color::hex(0xB5E3C8)},
    {Color::hex(0xF7D6E0), Color::hex(0x8A98A8), Color::hex(0xFFE2A8)},
}};

constexpr std::array<Color, 5> shirts{Color::hex(0x5DA9E9), Color::hex(0xFFA94D), Color::hex(0x9B8CFF),
                                      Color::hex(0x5CC98B), Color::hex(0xFF7A7A)};

// The desk stands in front of its owner, who faces +z. The top ends at 0.75 + 0.04 = 0.79 and the
// paper is centred at 0.8, so it lies just above the wood instead of sinking into it. The paper's
// name is a parameter because buildPupils finds the neighbours' papers by it.
GameObject& desk(Scene& scene, Transform& parent, Vector3 at, const char* paperName) {
    GameObject& root = Props::group(scene, &parent, "Desk", at);
    Transform* d = &root.transform();
    Props::box(scene, d, "Top", {0, 0.75F, 0.45F}, {1.2F, 0.08F, 0.7F}, Color::hex(0xD9A066));
    for (const float x : {-0.5F, 0.5F}) {
        Props::box(scene, d, "Leg", {x, 0.37F, 0.45F}, {0.08F, 0.74F, 0.6F}, Color::hex(0x8A5A3C));
    }
    Props::box(scene, d, paperName, {0, 0.8F, 0.4F}, {0.45F, 0.01F, 0.55F}, Color::white());
    return root;
}

// A seated pupil: body, head (turning on its own object) and hair.
GameObject& pupil(Scene& scene, Transform& parent, const char* name, Color shirt, int variant) {
    // The names Body and Head matter: the clips turn Body by its name, and buildStudent looks up
    // Head beneath it. The head hangs under the body so that a lean carries it along.
    GameObject& root = Props::group(scene, &parent, name);
    GameObject& body = Props::group(scene, &root.transform(), "Body");
    Transform* b = &body.transform();
    Props::shape(scene, b, "Torso", Shape::Capsule, {0, 1.0F, 0}, {0.55F, 0.4F, 0.38F}, shirt);
    Props::box(scene, b, "Seat", {0, 0.45F, -0.05F}, {0.6F, 0.08F, 0.55F}, Color::hex(0x3D3B4F));
    GameObject& head = Props::group(scene, b, "Head", {0, 1.55F, 0});
    Transform* h = &head.transform();
    Props::shape(scene, h, "Face", Shape::Sphere, {}, {0.42F, 0.42F, 0.42F}, skin);
    const Color hair = variant % 2 == 0 ? Color::hex(0x5B3A29) : Color::hex(0x2B2B30);
    Props::shape(scene, h, "Hair", Shape::Sphere, {0, 0.08F, -0.05F}, {0.45F, 0.32F, 0.45F}, hair);
    return root;
}

// "copy" + direction: the student leans towards that neighbour's paper; "idle" sits up again.
std::shared_ptr<engine::AnimatorController> studentController() {
    // State and trigger share one name, and the transitions start from any state, so the student
    // can go from one lean straight to another without sitting up in between.
    auto controller = std::make_shared<engine::AnimatorController>("Student");
    engine::AnimationClip idle("idle", 0.2F);
    idle.addLocalEulerAngles("Body", {{0.0F, Vector3{}}});
    controller->addState("idle", std::move(idle));
    controller->addAnyStateTransition("idle").whenTrigger("idle");
    // In the order of the neighbour numbers. A positive roll about z tips towards -x, where 0 and
    // 1 sit, and a negative one towards 2 and 3. Neighbour 4 is straight ahead and needs pitch
    // alone.
    const std::array<Vector3, StudentExam::neighbours> leans{
        {{0, 0, 14.0F}, {10.0F, 0, 12.0F}, {10.0F, 0, -12.0F}, {0, 0, -14.0F}, {14.0F, 0, 0}}};
    for (std::size_t n = 0; n < leans.size(); ++n) {
        engine::AnimationClip lean(StudentExam::copyTriggers[n], 0.2F);
        lean.addLocalEulerAngles("Body", {{0.0F, Vector3{}}, {0.2F, leans[n]}});
        controller->addState(StudentExam::copyTriggers[n], std::move(lean));
        controller->addAnyStateTransition(StudentExam::copyTriggers[n])
            .whenTrigger(StudentExam::copyTriggers[n]);
    }
    return controller;
}

// Fidgets "anim0" to "anim2": a stretch, a scratch of the head, a look to the side.
std::shared_ptr<engine::AnimatorController> classmateController() {
    auto controller = std::make_shared<engine::AnimatorController>("Classmate");
    controller->addState("Idle");
    const std::array<Vector3, OtherTeenStudent::fidgets> poses{
        {{-12.0F, 0, 0}, {0, 0, 10.0F}, {0, 35.0F, 0}}};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const std::string name = "anim" + std::to_string(i);
        engine::AnimationClip clip(name, 1.2F);
        // The pose is reached at 0.4 s, held until 0.8 and undone by 1.2, so a fidget starts and
        // ends upright.
        clip.addLocalEulerAngles("Body",
                                 {{0.0F, Vector3{}}, {0.4F, poses[i]}, {0.8F, poses[i]}, {1.2F, Vector3{}}});
        controller->addState(name, std::move(clip));
        controller->addAnyStateTransition(name).whenTrigger(name);
    }
    return controller;
}

// Makes the repeating turn of one teacher. For teacher 0 the body faces the board until 2.3 s,
// faces the class from 2.6 to 3.8, is back at 4.1 and waits there until the cycle ends at 5.6. The
// first and last keys are equal, so the loop closes without a jump.
engine::AnimationClip lookAround(const char* name, const ExamBuilder::LookSchedule& s) {
    engine::AnimationClip clip(name, s.cycle, true);
    clip.addLocalEulerAngles("Body", {{0.0F, Vector3{}},
                                      {s.lookFrom - turnSeconds, Vector3{}},
                                      {s.lookFrom, Vector3{0, 180.0F, 0}},
                                      {s.lookUntil, Vector3{0, 180.0F, 0}},
                                      {s.lookUntil + turnSeconds, Vector3{}},
                                      {s.cycle, Vector3{}}});
    // The look counts from the moment the turn is complete, so the 0.3 s of turning is the
    // player's warning; it stops counting as soon as the body starts to turn back. The events
    // carry no teacher number, which the Teacher component on the same object holds.
    clip.addEvent(s.lookFrom, "teacherLooking");
    clip.addEvent(s.lookUntil, "teacherStopLooking");
    return clip;
}

// Each teacher needs a controller of its own, because the keys and events depend on the number;
// the classmates can share one. The trigger names must stay the ones ExamManager sets and resets.
std::shared_ptr<engine::AnimatorController> teacherController(int teacher) {
    auto controller = std::make_shared<engine::AnimatorController>("Teacher");
    engine::AnimationClip idle("idle", 0.2F);
    idle.addLocalEulerAngles("Body", {{0.0F, Vector3{}}});
    controller->addState("idle", std::move(idle));
    controller->addState("anim", lookAround("anim", ExamBuilder::schedule(teacher, false)));
    controller->addState("anim1", lookAround("anim1", ExamBuilder::schedule(teacher, true)));
    for (const char* state : {"idle", "anim", "anim1"}) {
        controller->addAnyStateTransition(state).whenTrigger(state);
    }
    return controller;
}

// The number must be 0, 1 or 2: it picks the suit from a table of three and the slots for the
// object and its animator, which ExamManager pairs by index.
void buildTeacher(Scene& scene, Transform& set, int number, ExamManager& manager) {
    const float x = (static_cast<float>(number) - 1.0F) * -2.6F;
    GameObject& root = Props::group(scene, &set, "Teacher", {number == 0 ? 0.0F : x, 0, teacherZ});
    GameObject& body = Props::group(scene, &root.transform(), "Body");
    Transform* b = &body.transform();
    const Color suit = std::array<Color, 3>{Color::hex(0x3D3B4F), Color::hex(0x7A4E9F),
                                            Color::hex(0x2F6E5A)}[static_cast<std::size_t>(number)];
    Props::shape(scene, b, "Legs", Shape::Capsule, {0, 0.5F, 0}, {0.45F, 0.5F, 0.35F}, Color::hex(0x2B2B30));
    Props::shape(scene, b, "Torso", Shape::Capsule, {0, 1.3F, 0}, {0.65F, 0.5F, 0.42F}, suit);
    Props::shape(scene, b, "Head", Shape::Sphere, {0, 2.0F, 0}, {0.45F, 0.45F, 0.45F}, skin);
    Props::shape(scene, b, "Hair", Shape::Sphere, {0, 2.12F, 0.06F}, {0.48F, 0.3F, 0.48F},
                 Color::hex(0x8A8A8A));
    // The sight rays: a fan on the floor in front of the face, turning with the body.
    auto& teacher = root.addComponent<Teacher>();
    teacher.number = number;
    // The pitch of 90 degrees lays the long side of the cone along the floor, and its depth of
    // 0.02 becomes the height. The renderers are handed to Teacher.
    for (const float yaw : {-18.0F, 0.0F, 18.0F}) {
        GameObject& ray = Props::shape(scene, b, "Ray", Shape::Cone, {0, 0.02F, 1.6F}, {0.5F, 2.6F, 0.02F},
                                       Color::hex(0xFFC85A), {90.0F, yaw, 0});
        teacher.rayImgs.emplace_back(*ray.getComponent<engine::MeshRenderer>());
    }
    manager.teachers[static_cast<std::size_t>(number)] = root;
    // The animator sits on the root, so the clips' path "Body" names its direct child and the root
    // itself keeps its place.
    manager.teacherAnimator[static_cast<std::size_t>(number)] =
        root.addComponent<engine::Animator>(teacherController(number));
}

void buildRoom(Scene& scene, Transform& set, ExamManager& manager) {
    GameObject& wall = Props::box(scene, &set, "Wall", {0, 2.5F, 8.0F}, {16.0F, 6.0F, 0.3F}, styles[0].wall);
    GameObject& ground =
        Props::box(scene, &set, "Ground", {0, -0.05F, 3.0F}, {16.0F, 0.1F, 16.0F}, styles[0].ground);
    manager.borderWallMat = *wall.getComponent<engine::MeshRenderer>();
    manager.groundMat = *ground.getComponent<engine::MeshRenderer>();
    // The three lists grow together, so one index gives a matching wall, floor and sky.
    // ExamManager takes the number of styles from the sky colours, so a style has to be added to
    // all of them.
    for (const RoomStyle& style : styles) {
        manager.borderWallMatsLevels.push_back(Props::material(style.wall));
        manager.groundMatsLevels.push_back(Props::material(style.ground));
        manager.camColors.push_back(engine::Color32::fromColor(style.sky));
    }
    // Low on the wall and clear of the sides, so the top interface leaves it whole.
    Props::box(scene, &set, "Blackboard", {0, 2.25F, 7.8F}, {4.9F, 1.2F, 0.1F}, Color::hex(0x2F4F3F));
    Props::box(scene, &set, "Chalk", {0, 1.6F, 7.72F}, {4.9F, 0.08F, 0.12F}, Color::hex(0x8A5A3C));
    Props::box(scene, &set, "TeacherDesk", {-3.8F, 0.5F, 7.0F}, {1.8F, 1.0F, 0.8F}, Color::hex(0x8A5A3C));
    // The floor is the area without a neighbour: pointing there stops the copying.
    GameObject& floorArea = Props::group(scene, &set, "NoNeighbour");
    SceneKit::boxCollider(floorArea, {0, -0.2F, 3.0F}, {16.0F, 0.2F, 16.0F}, false);
    floorArea.addComponent<OtherStudents>();
}

void buildPupils(Scene& scene, Transform& set, StudentExam& student, StudentLook& look) {
    const auto classmate = classmateController();
    for (const NeighbourPlace& place : neighbourPlaces) {
        GameObject& neighbour =
            pupil(scene, set, "Neighbour", shirts[static_cast<std::size_t>(place.number)], place.number);
        neighbour.transform().setLocalPosition(place.at);
        GameObject& d = desk(scene, neighbour.transform(), {}, "Paper");
        // The desk above must be given the name "Paper", since the renderer that stands for this
        // neighbour's paper is found through it.
        student.rendOtherStudent[static_cast<std::size_t>(place.number)] =
            *d.transform().find("Paper")->gameObject().getComponent<engine::MeshRenderer>();
        // The box is 1.4 wide and deep while seats are 1.7 and 1.9 apart, so neighbouring areas
        // never overlap. It spans heights 0.3 to 1.5 and so contains the bot's aim point at 1.35.
        SceneKit::boxCollider(neighbour, ExamBuilder::areaCentre, {1.4F, 1.2F, 1.4F}, false);
        auto& area = neighbour.addComponent<OtherStudents>();
        area.number = place.number;
    }
    // The student and the neighbours fill rows 0 and 1, so the classmates start at row 2. They get
    // no pointer area and cannot be copied from.
    for (int row = 2; row <= 3; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const Vector3 at{columnX * static_cast<float>(column), 0, rowZ * static_cast<float>(row)};
            // Row plus column plus one runs from 2 to 5 here, so the index is never negative and
            // the remainder brings 5 back to shirt 0.
            GameObject& mate = pupil(scene, set, "Classmate",
                                     shirts[static_cast<std::size_t>(row + column + 1) % 5], row + column);
            mate.transform().setLocalPosition(at);
            desk(scene, mate.transform(), {}, "Sheet");
            mate.addComponent<OtherTeenStudent>().animator = mate.addComponent<engine::Animator>(classmate);
        }
    }
    // Searching the whole set also reaches the floor's area made by buildRoom, which needs the
    // same two links as the pupils' areas.
    for (auto* area : set.gameObject().getComponentsInChildren<OtherStudents>(true)) {
        area->studentExam = student;
        area->studentLook = look;
    }
}

void buildStudent(Scene& scene, Transform& set, StudentExam& student, StudentLook& look) {
    GameObject& me = pupil(scene, set, "Student", Color::hex(0xFFC93C), 1);
    desk(scene, me.transform(), {}, "MyPaper");
    student.studentAnimator = me.addComponent<engine::Animator>(studentController());
    // The object used as the neck is the Head group rather than the face, so hair and face turn
    // together.
    look.neck = me.transform().find("Body")->find("Head")->gameObject();
}

engine::Image& ring(Transform& parent, const char* name, Vector2 size, Color color) {
    return ScreenKit::picture(parent, name, engine::Ui::at({0.5F, 0.5F}, {}, size), color,
                              ScreenStyle::circle);
}

// Builds the line that starts at the student's place on the screen and the aiming mark with its
// two rings, and gives StudentLook the colours for copying and for idling.
void buildAim(Transform& interface, StudentExam& student, StudentLook& look) {
    engine::RectTransform& place = engine::Ui::createPanel(
        interface, "StudentPosition", engine::Ui::at({0.5F, 0.5F}, {0, -600.0F}, {10, 10}));
    look.studentPosition = place;
    engine::RectTransform& line =
        engine::Ui::createPanel(place.transform(), "Line", engine::Ui::at({0.5F, 0.5F}, {}, {10, 10}));
    look.line = line;
    engine::Image& bar =
        ScreenKit::picture(line.transform(), "Mask", engine::Ui::at({0.5F, 0.5F}, {0, 50.0F}, {25, 0}),
                           Color::hex(0xFFFFFF, 0.7F), ScreenStyle::pill);
    // The bar starts with no height. With the pivot on its edge instead of its middle, a height
    // set later stretches it one way from the line's origin.
    bar.gameObject().getComponent<engine::RectTransform>()->pivot = {0.5F, 0.0F};
    look.mask = *bar.gameObject().getComponent<engine::RectTransform>();

    engine::Image& mark =
        ScreenKit::picture(interface, "CrossHair", engine::Ui::at({0.5F, 0.5F}, {}, {150, 150}),
                           Color::white(), ScreenStyle::circle);
    Transform& m = mark.transform();
    look.crossHair = mark.gameObject();
    look.crossHairFill = ring(m, "Fill", {110, 110}, Color::hex(0x3D3B4F, 0.5F));
    look.gradeCrossHair = ring(m, "GradeOutline", {190, 190}, Color::hex(0x5CC98B, 0.45F)).gameObject();
    look.gradeCrossHair->setActive(false);
    // The idle colours of the mark and its fill repeat those they were created with, so the mark
    // already looks idle when first shown. Change both places together.
    look.copyColor = ScreenStyle::green;
    look.idleColor = Color::white();
    look.copyFillColor = Color::hex(0x2F8E5A, 0.7F);
    look.idleFillColor = Color::hex(0x3D3B4F, 0.5F);
    look.copyGradeColor = Color::hex(0x5CC98B, 0.45F);
    look.idleGradeColor = ScreenStyle::clear;
    // Both components refer to the same mark. It stays hidden until ExamManager::startExam shows
    // it.
    student.crossHair = look.crossHair;
    mark.gameObject().setActive(false);
}

void buildGrade(Transform& interface, StudentExam& student) {
    GameObject& card =
        ScreenKit::group(interface, "Grade", engine::Ui::at({1.0F, 0.0F}, {-150.0F, 470.0F}, {200, 200}));
    Transform& c = card.transform();
    ring(c, "Back", {200, 200}, ScreenStyle::cream);
    // Makes a circle that fills by angle, used for both gauges so that they start from the same
    // origin.
    auto makeFill = [&](const char* name, Vector2 size, Color color) {
        engine::Image& fill = ring(c, name, size, color);
        fill.type = engine::Image::Type::Filled;
        fill.fillMethod = engine::Image::FillMethod::Radial360;
        fill.fillOrigin = 2;
        return engine::Ref<engine::Image>(fill);
    };
    // The circles shrink from 200 to 190, 150 and 130, each laid over the last, so the gauges show
    // as rings: 20 units of green around 10 units of blue.
    student.gradeImg = makeFill("GradeFill", {190, 190}, ScreenStyle::green);
    student.gradeImg2 = makeFill("CopyFill", {150, 150}, ScreenStyle::blue);
    ring(c, "Face", {130, 130}, ScreenStyle::cream);
    student.gradeText.emplace_back(ScreenKit::label(c, "Letter", engine::Ui::stretch(), "F",
                                                    ScreenStyle::headingFont, ScreenStyle::ink, true));
    // The letters run from the lowest grade up, and the label above starts with the first of them.
    student.grades = {"F", "E", "D", "C", "B", "A", "A+"};
}

// Builds one row of marks. The holder goes out through bar, for ExamManager to show or hide as a
// whole, while the returned marks, in the order of their places, go to StudentExam.
std::vector<engine::Ref<GameObject>> progressBar(Transform& interface, int marks,
                                                 engine::Ref<GameObject>& bar) {
    constexpr float step = 110.0F;
    GameObject& holder =
        ScreenKit::group(interface, "Progress",
                         engine::Ui::at({0.5F, 0.0F}, {0, 410.0F}, {step * static_cast<float>(marks), 100}));
    bar = holder;
    std::vector<engine::Ref<GameObject>> done;
    for (int i = 0; i < marks; ++i) {
        // Centres the row on its holder: four marks stand at -165, -55, 55 and 165, two at -55 and
        // 55.
        const Vector2 at{step * (static_cast<float>(i) - static_cast<float>(marks - 1) * 0.5F), 0};
        ScreenKit::picture(holder.transform(), "Slot", engine::Ui::at({0.5F, 0.5F}, at, {86, 86}),
                           ScreenStyle::emptySlot, ScreenStyle::circle);
        // The finished mark is a group over its empty slot, with the star as a child. The group is
        // what gets switched on, and the name "Tick" tells the pop animation which child to move.
        GameObject& mark =
            ScreenKit::group(holder.transform(), "Done", engine::Ui::at({0.5F, 0.5F}, at, {86, 86}));
        ScreenKit::picture(mark.transform(), "Tick", engine::Ui::stretch(), ScreenStyle::green,
                           ScreenStyle::star);
        SceneKit::popOnTrigger(mark, "Tick", "anim");
        mark.setActive(false);
        done.emplace_back(mark);
    }
    return done;
}

engine::Template risingGrade(const engine::Ref<GameObject>& parent) {
    // The template runs long after this function has returned, so it keeps its own copy of the
    // parent reference. Each call makes a new label; without a parent, the label gets a fresh
    // "GradeUps" object to hang under.
    return [parent](Scene& scene) -> GameObject& {
        engine::Text& text =
            ScreenKit::label(parent ? parent->transform() : scene.createObject("GradeUps").transform(),
                             "GradeUp", engine::Ui::at({0.5F, 0.5F}, {}, {240, 120}), "",
                             ScreenStyle::headingFont, ScreenStyle::green, true);
        ScreenKit::dropShadow(text.gameObject());
        text.gameObject().addComponent<GradeTextScript>().gradeText = text;
        return text.gameObject();
    };
}

void buildInterface(Transform& interface, ExamManager& manager, StudentExam& student, StudentLook& look) {
    GameObject& title =
        ScreenKit::group(interface, "ExamTitle", engine::Ui::at({0.5F, 0.0F}, {0, 520.0F}, {560, 90}));
    ScreenKit::picture(title.transform(), "Back", engine::Ui::stretch(), ScreenStyle::pillBack,
                       ScreenStyle::pill);
    manager.examText = ScreenKit::label(title.transform(), "Text", engine::Ui::stretch(), "",
                                        ScreenStyle::bodyFont, ScreenStyle::ink, true);
    // A bar is built for every possible number of neighbours, since the level is not known yet.
    // ExamManager::showProgressBar later leaves one of them visible.
    student.finishedStudentsObj2 = progressBar(interface, 2, manager.studentsToCopy2);
    student.finishedStudentsObj3 = progressBar(interface, 3, manager.studentsToCopy3);
    student.finishedStudentsObj4 = progressBar(interface, 4, manager.studentsToCopy4);
    student.finishedStudentsObj5 = progressBar(interface, 5, manager.studentsToCopy5);
    buildGrade(interface, student);
    buildAim(interface, student, look);
    // The group has to exist before the template is made, because risingGrade copies the reference
    // at that moment.
    student.canvasParent = ScreenKit::group(interface, "GradeUps");
    student.gradeTextUp = risingGrade(student.canvasParent);
}

} // namespace

ExamBuilder::LookSchedule ExamBuilder::schedule(int teacher, bool secondLoop) {
    if (secondLoop) {
        // The second loop ignores the teacher's number: a look of 0.8 s instead of 1.2, but coming
        // round every 4.2 s.
        return {4.2F, 2.2F, 3.0F};
    }
    const auto t = static_cast<float>(teacher);
    // Teacher 0 looks from 2.6 to 3.8 of 5.6 s, teacher 1 from 3.7 to 4.9 of 6.5 and teacher 2
    // from 4.8 to 6.0 of 7.4. The different lengths make the looks of two teachers shift against
    // each other from round to round.
    return {5.6F + 0.9F * t, 2.6F + 1.1F * t, 3.8F + 1.1F * t};
}

ExamBuilder::Result ExamBuilder::build(Scene& scene, Transform& interfaceRoot, Transform& camera) {
    GameObject& set = scene.createObject("ExamSet");
    // The three components sit on objects of their own outside the set, so switching the set's
    // object does not switch them.
    auto& manager = scene.createObject("ExamManager").addComponent<ExamManager>();
    auto& student = scene.createObject("StudentExam").addComponent<StudentExam>();
    auto& look = scene.createObject("StudentLook").addComponent<StudentLook>();
    student.initialMat = Props::material(Color::white());
    student.finalMat = Props::material(Color::hex(0x9DD7F5));
    student.flashMat = Props::material(Color::hex(0xFFF3B0));
    student.completedMat = Props::material(Color::hex(0x7ED6A5));
    // Without a camera component the manager's reference stays empty, and applyRoomStyle then
    // leaves out the sky colour.
    if (auto* view = camera.gameObject().getComponent<engine::Camera>()) {
        manager.cam = *view;
    }
    buildRoom(scene, set.transform(), manager);
    buildStudent(scene, set.transform(), student, look);
    buildPupils(scene, set.transform(), student, look);
    // All three teachers are built and left visible; ExamManager::changeLevel hides those the
    // level does not use.
    for (int t = 0; t < ExamManager::teacherCount; ++t) {
        buildTeacher(scene, set.transform(), t, manager);
    }
    auto& interface = engine::Ui::createPanel(interfaceRoot, "ExamInterface");
    buildInterface(interface.transform(), manager, student, look);
    return {set, interface.gameObject()};
}

} // namespace game
