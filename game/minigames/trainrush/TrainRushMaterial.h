#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
} // namespace engine

namespace game {

// A renderer of the train or of the ground that takes its colour from the manager's lists: the role
// picks the list, the train or ground index picks the entry.
class TrainRushMaterial : public engine::Component {
public:
    void updateMaterial();

    engine::Ref<engine::MeshRenderer> rend;
    int materialNumber = 0;
    bool mainTrain = false;
    bool frontTrain = false;
    bool topTrain = false;
    bool wallTrain = false;
    bool sand = false;
    bool grass = false;
    bool trees = false;
};

} // namespace game
