/*
 * Gives a bubble its size, drops it if it lands in a crowd, and otherwise adds it to the manager's
 * counts. The tool's touch reports its removal, while the end of a level removes it silently; both
 * start the same animation.
 */
#include "game/minigames/board/CleanFoamBubble.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/minigames/board/BoardManager.h"

namespace game {

CleanFoamBubble::CleanFoamBubble() {
    defineOperation("destroyObject", &CleanFoamBubble::destroyObject);
}

void CleanFoamBubble::awake() {
    const float size = scene().random().range(minimumScale, maximumScale);
    transform().setLocalScale(engine::Vector3::one() * size);
    // The test radius follows the size: a scale of 0.25 looks 0.025 around the bubble.
    const int around =
        engine::Physics::countInSphere(scene(), transform().position(), size / 10.0F, bubblesMask);
    if (around > crowd) {
        // Out of the crowd's count and sight at once, not only at the end of the frame.
        gameObject().setActive(false);
        scene().destroy(gameObject());
        // Leaving before the counts keeps dropped bubbles out of the win share.
        return;
    }
    BoardManager& board = BoardManager::Instance();
    board.totalBubbles += 1;
    board.currentBubbles += 1;
}

void CleanFoamBubble::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Clean")) {
        disappear();
    }
}

void CleanFoamBubble::disappear() {
    if (removed) {
        return;
    }
    // The removed flag must be set before the report, because bubbleRemoved may end the level and
    // sweep over this same bubble.
    startDisappearing();
    BoardManager::Instance().bubbleRemoved();
}

void CleanFoamBubble::disappearEndGame() {
    if (!removed) {
        startDisappearing();
    }
}

void CleanFoamBubble::startDisappearing() {
    if (animator) {
        animator->setTrigger("disappear");
    }
    removed = true;
}

void CleanFoamBubble::destroyObject() {
    scene().destroy(gameObject());
}

} // namespace game
