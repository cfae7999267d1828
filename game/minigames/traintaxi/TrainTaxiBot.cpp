/*
 * Plays the taxi by swiping at junctions. When the manager offers a turn, chooseDirection rates
 * each open way with explore, which searches the track ahead for the nearest waiting passengers
 * and avoids lines with obstacles. play then performs the swipe as press, move and release over
 * three calls, with stroke_ remembering the step in between.
 */
#include "game/minigames/traintaxi/TrainTaxiBot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/spline/Spline.h"
#include "game/bot/BotFinger.h"
#include "game/minigames/traintaxi/TrainTaxiJunction.h"
#include "game/minigames/traintaxi/TrainTaxiManager.h"
#include "game/minigames/traintaxi/TrainTaxiPerson.h"

#include <deque>
#include <set>
#include <utility>

namespace game {

namespace {
constexpr float strokePixels = 260.0F;
// Must stay well below the reaches: at 0.25 between samples, a point beside the line is at most
// about 0.125 along it from the nearest one.
constexpr float sampleStep = 0.25F;
constexpr float passengerReach = 0.6F; // as far as the train's pick-up body reaches
constexpr float obstacleReach = 0.5F;

// Whether any sample of the line passes within `reach` of `at` on the ground.
bool passesNear(const engine::Spline& line, engine::Vector3 at, float reach) {
    for (float d = 0.0F; d <= line.length(); d += sampleStep) {
        const engine::Vector3 p = line.sampleAt(d).position;
        const float dx = p.x - at.x;
        const float dz = p.z - at.z;
        // Compares squares to save the root and leaves height out, so an object above or below the
        // line counts as on it.
        if (dx * dx + dz * dz < reach * reach) {
            return true;
        }
    }
    return false;
}
} // namespace

bool TrainTaxiBot::Prospect::betterThan(const Prospect& other) const {
    // A negative junction count stands for no passengers found and loses to any real find.
    // Otherwise fewer junctions win, then more passengers: 1 junction with 2 waiting beats 2 with
    // 5, and 1 with 3 beats 1 with 2.
    if (junctions < 0 || other.junctions < 0) {
        return junctions >= 0 && other.junctions < 0;
    }
    return junctions < other.junctions || (junctions == other.junctions && passengers > other.passengers);
}

bool TrainTaxiBot::blocked(const engine::Spline& line) {
    for (const engine::GameObject* obstacle : line.scene().findGameObjectsWithTag("Obstacle")) {
        if (passesNear(line, obstacle->transform().position(), obstacleReach)) {
            return true;
        }
    }
    return false;
}

int TrainTaxiBot::waitingBeside(const engine::Spline& line) {
    int waiting = 0;
    for (const TrainTaxiPerson* person : line.scene().findObjectsOfType<TrainTaxiPerson>()) {
        if (!person->pickedUp && passesNear(line, person->transform().position(), passengerReach)) {
            ++waiting;
        }
    }
    return waiting;
}

TrainTaxiJunction* TrainTaxiBot::junctionAfter(const engine::Spline& line) {
    // A junction belongs to this line when its junctionSegment is the spline selected at the
    // line's end; with none selected the result is null.
    const engine::Spline* approach = line.junction().selected();
    for (TrainTaxiJunction* junction : line.scene().findObjectsOfType<TrainTaxiJunction>()) {
        if (approach != nullptr && junction->junctionSegment.get() == approach) {
            return junction;
        }
    }
    return nullptr;
}

// Breadth first over the lines from `line`, counting the junctions passed on the way.
TrainTaxiBot::Prospect TrainTaxiBot::explore(engine::Spline* line) {
    std::deque<std::pair<engine::Spline*, int>> queue{{line, 0}};
    std::set<const TrainTaxiJunction*> seen;
    while (!queue.empty()) {
        const auto [next, junctions] = queue.front();
        queue.pop_front();
        // Dropping a blocked line also drops everything that could be reached only through it.
        if (blocked(*next)) {
            continue;
        }
        if (const int waiting = waitingBeside(*next); waiting > 0) {
            // The queue is ordered by junction count, so the first line with passengers is among
            // the nearest. Another line at the same distance may have more waiting.
            return {junctions, waiting};
        }
        const TrainTaxiJunction* after = junctionAfter(*next);
        // Each junction is expanded once; without this, a track that loops back would keep the
        // queue filled for ever.
        if (after == nullptr || !seen.insert(after).second) {
            continue;
        }
        for (int direction = 0; direction < TrainTaxiJunction::directionCount; ++direction) {
            if (engine::Spline* onward = after->segment(direction)) {
                queue.emplace_back(onward, junctions + 1);
            }
        }
    }
    return {};
}

int TrainTaxiBot::chooseDirection(const TrainTaxiJunction& junction) {
    int best = -1;
    Prospect bestProspect;
    int safe = -1; // with every passenger out of reach, any way that does not crash
    for (int direction = 0; direction < TrainTaxiJunction::directionCount; ++direction) {
        engine::Spline* line = junction.segment(direction);
        if (line == nullptr || blocked(*line)) {
            continue;
        }
        // Keeps the first direction that is not blocked, as the fallback when no search finds a
        // passenger.
        safe = safe < 0 ? direction : safe;
        const Prospect prospect = explore(line);
        if (prospect.betterThan(bestProspect)) {
            best = direction;
            bestProspect = prospect;
        }
    }
    // Gives -1 when every direction is missing or blocked, and play then makes no swipe.
    return best >= 0 ? best : safe;
}

void TrainTaxiBot::play(BotFinger& finger) {
    // A stroke under way is finished before anything else is considered, one step per call, so the
    // game sees press, travel and release as separate input.
    switch (stroke_) {
    case Stroke::Pressed:
        finger.moveTo(strokeEnd_);
        stroke_ = Stroke::Moved;
        return;
    case Stroke::Moved:
        finger.release();
        stroke_ = Stroke::None;
        return;
    case Stroke::None:
        break;
    }
    const TrainTaxiManager& manager = TrainTaxiManager::Instance();
    const bool offered =
        manager.canTurnLeft || manager.canTurnUp || manager.canTurnRight || manager.canTurnDown;
    // Waits until the train is at a connection that offers at least one turn, so a swipe is not
    // spent between junctions.
    if (!manager.trainAtConnection || !offered || !manager.trainTaxiConnection) {
        return;
    }
    const int direction = chooseDirection(*manager.trainTaxiConnection);
    if (direction < 0) {
        return;
    }
    const engine::Screen& screen = finger.screen();
    const engine::Vector2 from{static_cast<float>(screen.width) * 0.5F,
                               static_cast<float>(screen.height) * 0.4F};
    finger.press(from);
    // The stroke starts at mid-width and runs 260 pixels along the chosen heading. The end is
    // stored because the move happens in the next call.
    strokeEnd_ = from + TrainTaxiJunction::heading(direction) * strokePixels;
    stroke_ = Stroke::Pressed;
}

} // namespace game
