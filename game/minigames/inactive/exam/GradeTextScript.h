#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

namespace game {

// A grade that floats up from the mark and fades; it removes itself when its rise is over.
class GradeTextScript : public engine::Component {
public:
    static constexpr float riseSeconds = 0.8F;
    static constexpr float risePixels = 160.0F;

    void update() override;
    void show(const std::string& grade);

    engine::Ref<engine::Text> gradeText;

private:
    float age_ = 0.0F;
};

} // namespace game
