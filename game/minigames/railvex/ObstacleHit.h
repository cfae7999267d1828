#pragma once

#include "engine/core/Component.h"

namespace game {

// An obstacle the train knocks flying. Ordinary ones cost a heart; showcase ones fly off harder,
// cost nothing and are never removed.
class ObstacleHit : public engine::Component {
public:
    ObstacleHit();

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void obstacleHit();
    void destroyObject();

    bool hit = false;
    float timerHit = 0.0F;
    float timeCanHitAgain = 1.0F;
    bool videoHit = false;
    bool leftSide = false;

private:
    void knockLoose();
    void toppledBy(engine::Collider& other);
};

} // namespace game
