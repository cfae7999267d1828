#pragma once

#include "engine/core/Ref.h"
#include "game/bot/MiniGameBot.h"

#include <vector>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

class TrainRushMovingObstacle;

// Plays the train rush with swipes alone: it watches the obstacles ahead in each lane, keeps to a lane
// that stays clear for a while and swipes one lane at a time towards the clearest one.
class TrainRushBot : public MiniGameBot {
public:
    explicit TrainRushBot(engine::Scene& scene);
    void play(BotFinger& finger) override;

private:
    enum class Stroke { None, Pressed, Moved };

    // Seconds until the engine reaches the next obstacle in the lane (a large number for none).
    float timeToObstacle(int lane) const;
    int wantedLane() const;
    void swipe(BotFinger& finger);

    std::vector<engine::Ref<engine::GameObject>> obstacles_;
    std::vector<engine::Ref<TrainRushMovingObstacle>> oncoming_;
    Stroke stroke_ = Stroke::None;
    int direction_ = 0;
};

} // namespace game
