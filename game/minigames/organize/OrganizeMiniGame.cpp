/*
 * Builds the lockers' set and packs it into the registry entry that shows and plays the level. The
 * builder has to run first, since the set, the interface and the camera's aim come from its
 * result.
 */
#include "game/minigames/organize/OrganizeMiniGame.h"

#include "game/minigames/organize/OrganizeBot.h"
#include "game/minigames/organize/OrganizeBuilder.h"
#include "game/minigames/organize/OrganizeManager.h"

namespace game {

namespace {

// Designer values of the view: the level opens a step back from the lockers and moves in over 1 s.
constexpr float fieldOfView = 60.0F;
constexpr float fieldOfViewTall = 68.0F;
constexpr float shadowDistance = 40.0F;
constexpr float startDistance = 21.0F;
constexpr float finalDistance = 17.0F;

// Both camera places lie straight in front of the lockers' centre, on its -z side. With the centre
// at z = 0 the camera starts at z = -21 and ends at -17.
CameraView view(const OrganizeBuilder::Result& set) {
    const engine::Vector3 center = set.lockersCenter;
    return {center - engine::Vector3{0, 0, startDistance},
            {},
            center - engine::Vector3{0, 0, finalDistance},
            fieldOfView,
            fieldOfViewTall,
            shadowDistance};
}

} // namespace

MiniGameEntry OrganizeMiniGame::build(const MiniGameStage& stage) {
    const OrganizeBuilder::Result set = OrganizeBuilder::build(stage.scene, stage.interfaceRoot);
    MiniGameEntry entry;
    entry.id = Organize;
    entry.title = "Lockers";
    entry.hint = "Drag each thing into its own locker";
    entry.manager = OrganizeManager::Instance();
    entry.set = set.set;
    entry.interface = set.interface;
    entry.view = view(set);
    entry.makeBot = [](engine::Scene& scene) { return std::make_unique<OrganizeBot>(scene); };
    return entry;
}

} // namespace game
