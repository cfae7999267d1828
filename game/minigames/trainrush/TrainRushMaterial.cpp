/*
 * Gives a renderer the material that fits its role and the manager's current indexes. pickFor
 * turns the role flags into a list and an index, and updateMaterial checks both before it sets the
 * material. The manager's resetLevel calls it, so a new index shows only after such a call.
 */
#include "game/minigames/trainrush/TrainRushMaterial.h"

#include "engine/render/MeshRenderer.h"
#include "game/minigames/trainrush/TrainRushManager.h"

namespace game {

namespace {

// Points into a list owned by the manager, so it is meant for use within one call. The default, a
// null list, means no role is set.
struct Pick {
    const TrainRushManager::Materials* list = nullptr;
    int index = 0;
};

// The flags are tested in a fixed order and the first one set wins: a part marked both mainTrain
// and sand takes the train colour.
Pick pickFor(const TrainRushMaterial& m, const TrainRushManager& manager) {
    const int train = manager.currentTrainMaterial;
    const int ground = manager.currentEnvironmentMaterial;
    if (m.mainTrain) {
        return {&manager.mainTrainMaterial, train};
    }
    if (m.frontTrain) {
        return {&manager.frontTrainMaterial, train};
    }
    if (m.topTrain) {
        return {&manager.topTrainMaterial, train};
    }
    if (m.wallTrain) {
        return {&manager.wallTrainMaterial, train};
    }
    if (m.sand) {
        return {&manager.sandMaterial, ground};
    }
    if (m.grass) {
        return {&manager.grassMaterial, ground};
    }
    if (m.trees) {
        return {&manager.treesMaterial, ground};
    }
    return {};
}

} // namespace

void TrainRushMaterial::updateMaterial() {
    const Pick pick = pickFor(*this, TrainRushManager::Instance());
    // A stored index past a list (the lists changed since it was saved) leaves the colour as it is.
    if (!rend || pick.list == nullptr || pick.index < 0 ||
        pick.index >= static_cast<int>(pick.list->size())) {
        return;
    }
    // materialNumber selects the renderer's material slot, so a mesh with several materials
    // changes just this one.
    rend->setSharedMaterial(materialNumber, (*pick.list)[static_cast<std::size_t>(pick.index)]);
}

} // namespace game
