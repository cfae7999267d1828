/*
 * Parks the train at the crossing of piece 2 and prints each change in its lives, with the places
 * of the obstacles marked as hit, for reading on the console.
 */
#include "tests/game/railvex/RailvexTestSupport.h"
#include "game/minigames/railvex/ObstacleHit.h"
#include "engine/physics/Rigidbody.h"
#include <cstdio>
namespace {
using railvex_test::RailvexPlay;
TEST_F(RailvexPlay, ScratchCrossing) {
    usePiece(2);
    startLevel();
    // Written after startLevel because start-up copies the remote defaults into the store.
    harness.store().SetInt("trainHearts", 0);
    leverTo(0.5F);
    // The train drives towards -x, so this stops it at -89, six units before the crossing.
    ASSERT_TRUE(driveUntil([&] { return trainX() < -95.0F + 6.0F; }, 40.0));
    leverTo(0.0F);
    ASSERT_TRUE(driveUntil([&] { return train.speed < 0.01F; }, 5.0));
    int lives = train.livesLeft;
    for (int f = 0; f < 1800 && !loop.finishedMiniGame; ++f) {
        harness.frame();
        if (train.livesLeft != lives) {
            printf("frame %d lives %d playing %d finished %d\n", f, train.livesLeft, train.playing, loop.finishedMiniGame);
            lives = train.livesLeft;
            for (auto* o : harness.scene().findObjectsOfType<game::ObstacleHit>()) {
                if (o->hit) printf("  hit %s at %f %f %f\n", o->gameObject().name().c_str(), o->transform().position().x, o->transform().position().y, o->transform().position().z);
            }
        }
    }
    printf("end lives %d finished %d\n", train.livesLeft, loop.finishedMiniGame);
}
}
