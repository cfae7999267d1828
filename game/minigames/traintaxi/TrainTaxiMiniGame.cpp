/*
 * Builds the train game's objects in the given stage and fills in the registry entry that
 * describes them: texts, manager, set, interface, fixed camera and a factory for the bot.
 */
#include "game/minigames/traintaxi/TrainTaxiMiniGame.h"

#include "engine/core/GameObject.h"
#include "game/minigames/traintaxi/TrainTaxiBot.h"
#include "game/minigames/traintaxi/TrainTaxiBuilder.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"

namespace game {

namespace {

// Designer values of the view: high over the network, looking down at it.
constexpr float fieldOfView = 60.0F;
constexpr float shadowDistance = 40.0F;
constexpr engine::Vector3 eyeFromSet{0.0F, 14.0F, -3.4F};
constexpr engine::Vector3 lookDown{75.0F, 0.0F, 0.0F};

// The eye is an offset from the set's own position, so the camera moves along if the set is placed
// elsewhere. A set at the origin puts it at height 14 and 3.4 back.
CameraView view(const TrainTaxiBuilder::Result& set) {
    const engine::Vector3 eye = set.set->transform().position() + eyeFromSet;
    return {eye, lookDown, eye, fieldOfView, fieldOfView, shadowDistance};
}

} // namespace

MiniGameEntry TrainTaxiMiniGame::build(const MiniGameStage& stage) {
    const TrainTaxiBuilder::Result set = TrainTaxiBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = TrainTaxi;
    entry.title = "Train Taxi";
    entry.hint = "Swipe to pick the way at every junction";
    entry.secondChance = false;
    entry.manager = TrainTaxiManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view(set);
    entry.follow = CameraFollow::Fixed;
    entry.makeBot = [](engine::Scene&) { return std::make_unique<TrainTaxiBot>(); };
    return entry;
}

} // namespace game
