/*
 * Assembles the registry entry for the cafeteria: it builds the set, takes the object references
 * from the result and adds the texts, the manager, the camera view and a factory for the bot.
 */
#include "game/minigames/service/ServiceMiniGame.h"

#include "engine/math/Quaternion.h"
#include "game/minigames/service/ServiceBot.h"
#include "game/minigames/service/ServiceBuilder.h"
#include "game/minigames/service/ServiceManager.h"

namespace game {

namespace {

// Designer values of the view: from the player's side of the counter, looking down over the foods to
// the customer.
constexpr engine::Vector3 eye{0.0F, 6.5F, -6.5F};
constexpr engine::Vector3 lookAt{0.0F, 2.4F, 1.0F};
constexpr float fieldOfView = 62.0F;
constexpr float shadowDistance = 30.0F;

CameraView view() {
    // The rotation is derived from the two points, so moving either keeps the view aimed. Here the
    // direction is (0, -4.1, 7.5), about 29 degrees downwards.
    const engine::Vector3 rotation = engine::Quaternion::lookRotation(lookAt - eye).eulerAngles();
    return {eye, rotation, eye, fieldOfView, fieldOfView, shadowDistance};
}

} // namespace

MiniGameEntry ServiceMiniGame::build(const MiniGameStage& stage) {
    const ServiceBuilder::Result set = ServiceBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = Service;
    entry.title = "Cafeteria";
    entry.hint = "Fill the tray, then serve it";
    entry.secondChance = false;
    entry.winScreenDelay = 1.5F;
    entry.manager = ServiceManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view();
    // A factory is stored instead of a bot, so one is created only when the entry's user calls it
    // with a scene.
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<ServiceBot>(scene); };
    return entry;
}

} // namespace game
