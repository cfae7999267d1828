#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/minigames/board/BoardLayers.h"

namespace engine {
class Animator;
}

namespace game {

// One foam bubble on the board. It takes a random size and counts itself in the level's bubbles,
// unless it lands in a crowd; the rinsing tool (a collider tagged "Clean") makes it disappear.
class CleanFoamBubble : public engine::Component {
public:
    static constexpr float minimumScale = 0.1F;
    static constexpr float maximumScale = 0.25F;
    static constexpr int crowd = 3; // more bubble colliders than this around it: it goes at once

    CleanFoamBubble();

    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;

    void disappear();
    void disappearEndGame();
    // The end of the "disappear" clip calls this.
    void destroyObject();

    engine::Ref<engine::Animator> animator;
    bool removed = false;
    int bubblesMask = BoardLayers::bubblesMask;

private:
    void startDisappearing();
};

} // namespace game
