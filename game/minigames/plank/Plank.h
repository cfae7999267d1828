#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game::plank {

// One gap of the track: the plank that grows upwards while the finger holds, tips over the gap on
// release and is judged where its tip lands. Its length is the local scale Y of `plankObject`.
class Plank : public engine::Component {
public:
    Plank();

    void fixedUpdate() override;

    void resetPlank();
    // After a second chance only the planks from the failed one on are built again.
    void resetPlankSecondChance(int savedPlank);
    void plankFinish();
    void plankFall();
    void perfectPlank(engine::GameObject& tip);
    void greakPlank(engine::GameObject& tip);
    void goodPlank(engine::GameObject& tip);
    void checkCreatePerfectText();
    void perfectPlankFalse();

    int number = 0;
    engine::Ref<engine::GameObject> plankObject;
    float currentScaleY = 0.0F;
    float maxY = 0.0F;
    float minY = 0.0F;
    float maxPlankLimit = 0.5F;
    float plankSpeed = 1.75F;
    bool plankGoingDown = false;
    float timer = 0.0F;
    float timeDown = 0.5F;
    bool failed = false;
    engine::Ref<engine::GameObject> plankPhysics;
    engine::Ref<engine::GameObject> plankNormal;
    engine::Ref<engine::GameObject> plankPerfect;
    engine::Ref<engine::GameObject> plankFlash;
    engine::Ref<engine::GameObject> perfectObject;
    bool didPerfect = false;
    bool didGreat = false;
    bool didGood = false;

private:
    void grow(float dt);
    void tipOver(float dt);
    void judged(engine::GameObject& tip, bool& judgement);
    void showNormal(bool show);
};

} // namespace game::plank
