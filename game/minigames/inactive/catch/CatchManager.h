#pragma once

#include "engine/core/Ref.h"
#include "game/flow/MiniGame.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

class JoystickController;

// Inactive mini-game: a chase round the fenced playground. The player walks a kid with the stick,
// touches other kids to catch them (they follow in a line) and keeps clear of the teachers.
class CatchManager : public MiniGame {
public:
    static CatchManager& Instance();

    void awake() override;

    void prepareMiniGame() override;
    void startMiniGame() override;
    void secondChance() override;
    void stopMiniGame() override;

    void changeLevel();
    void resetStatus();
    void selectBar(int howManyStudents);
    void newPositions(bool secondChance);
    void kidCaught(int whichKid, engine::GameObject& kid);
    void levelCompleted();
    void levelFailed();

    // Kids to catch and teachers on watch at a catch level; past the table, the last kid count and
    // no teacher.
    static int kidsToCatchAt(int levelCatch);
    static int teachersAt(int levelCatch);
    static constexpr int lastLevel = 12;

    engine::Ref<engine::GameObject> player;
    std::vector<engine::Ref<engine::GameObject>> otherKids;
    std::vector<engine::Ref<engine::GameObject>> teachers;
    std::vector<engine::Ref<engine::GameObject>> playgroundType;
    int levelPlaygroundType = 0;
    int levelCatch = 0;
    int howManyKidsToCatch = 2;
    int howManyTeachers = 0;
    engine::Ref<engine::GameObject> studentsToCatch2;
    engine::Ref<engine::GameObject> studentsToCatch3;
    engine::Ref<engine::GameObject> studentsToCatch4;
    engine::Ref<engine::GameObject> studentsToCatch5;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj2;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj3;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj4;
    std::vector<engine::Ref<engine::GameObject>> finishedStudentsObj5;
    std::vector<engine::Ref<engine::GameObject>> kidsCaught;
    engine::Ref<engine::GameObject> playerPos;
    std::vector<engine::Ref<engine::GameObject>> randomPosition;
    std::vector<int> positionTaken;
    int finishedStudents = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> rendOtherStudent;
    std::shared_ptr<engine::Material> initialMat;
    std::shared_ptr<engine::Material> finalMat;
    bool playing = false;
    engine::Ref<engine::GameObject> joyStick;
    engine::Ref<JoystickController> joystickController;

private:
    void placeOnFreeSpot(engine::GameObject& walker);
    void showScenery();
    void stopPlayer();
    void setMaterial(std::size_t kid, const std::shared_ptr<engine::Material>& material);
};

} // namespace game
