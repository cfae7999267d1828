#pragma once

namespace game {

class BotFinger;

// How the bot plays one mini-game, through the finger only: asked every frame while a level of it is
// played. Each mini-game's folder has one.
class MiniGameBot {
public:
    virtual ~MiniGameBot() = default;
    virtual void play(BotFinger& finger) = 0;
};

} // namespace game
