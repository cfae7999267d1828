#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

// A classmate in the back rows: once, a moment after it appears, it fidgets in one of three ways.
class OtherTeenStudent : public engine::Component {
public:
    static constexpr float earliest = 0.2F;
    static constexpr float latest = 2.0F;
    static constexpr int fidgets = 3;

    OtherTeenStudent();

    void start() override;

    engine::Ref<engine::Animator> animator;

private:
    void fidget();
};

} // namespace game
