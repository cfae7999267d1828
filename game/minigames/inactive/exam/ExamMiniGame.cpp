/*
 * Assembles the registry entry for the exam: the builder makes the classroom first, because the
 * entry takes its set and interface from the result.
 */
#include "game/minigames/inactive/exam/ExamMiniGame.h"

#include "game/minigames/inactive/exam/ExamBot.h"
#include "game/minigames/inactive/exam/ExamBuilder.h"
#include "game/minigames/inactive/exam/ExamManager.h"

namespace game {

namespace {
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 25.0F;
} // namespace

MiniGameEntry ExamMiniGame::build(const MiniGameStage& stage) {
    const ExamBuilder::Result set = ExamBuilder::build(stage.scene, stage.interfaceRoot, stage.camera);
    MiniGameEntry entry;
    entry.id = Exam;
    entry.title = "Exam";
    entry.hint = "Aim at a neighbour to copy; stop when a teacher turns";
    entry.manager = ExamManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    // The eye and the field of view each fill two slots with the same value, in keeping with a
    // view that stays fixed.
    entry.view = {ExamBuilder::eye, ExamBuilder::eyeAngles, ExamBuilder::eye, fieldOfView,
                  fieldOfView,      shadowDistance};
    // A factory without captures, so it does not depend on the stage still existing when it is
    // called.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<ExamBot>(scene); };
    return entry;
}

} // namespace game
