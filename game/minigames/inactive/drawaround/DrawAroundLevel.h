#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {
class ConnectablePointsHit;
class SplineFollower;
} // namespace engine

namespace game {

// One drawing: its strokes (a path follower and a brush each) and the paper they are painted on.
// While the pencil is pressed the current stroke's follower runs along its path and its brush paints.
class DrawAroundLevel : public engine::Component {
public:
    static constexpr float strokeSpeed = 4.0F;

    void fixedUpdate() override;

    void resetControllers();
    void prepareDrawing();
    // Starts stroke `currentSpline`, or wins the level when none is left.
    void startStroke();
    int strokeCount() const { return static_cast<int>(splineControllers.size()); }

    int level = 0;
    std::vector<engine::Ref<engine::SplineFollower>> splineControllers;
    int currentSpline = 0;
    std::vector<engine::Ref<engine::ConnectablePointsHit>> paintObject;
    engine::Template drawingTemplate;
    std::vector<engine::Color32> pencilColor;

private:
    void hideBrushes();
    void showBrush(bool shown);
    void enablePaintsFor(int stroke);
};

} // namespace game
