#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/fx/TweenHandle.h"
#include "engine/fx/TweenRecord.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Runs the scene's tweens once per frame after the components' update: each waits out its delay,
// reads its start value, then eases towards its target over its duration on the scaled frame time
// (or the real one when it ignores the time scale), looping if asked, and finally lands exactly on
// the target and calls onComplete once. A cancelled tween stops where it is without completing.
// Tweens created during the pass (from a callback) start at the next one.
class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene) : SceneSystem(scene, SystemOrder::Tweens) {}

    void onUpdate(float dt) override;

    // Takes the tween in and gives it a new id, unique in the program.
    TweenHandle add(TweenRecord record);
    // The held tween with this id (running, or finished and kept), or nullptr.
    TweenRecord* find(int id);

    // Matching tweens that are running or kept; return how many were affected.
    bool cancel(int id);
    int cancel(std::string_view tag);
    int cancel(const GameObject& target);
    bool isTweening(int id) const;
    bool isTweening(std::string_view tag) const;
    bool isTweening(const GameObject& target) const;
    // Plays again from the start values it began with (and its delay): running or kept finished tweens.
    bool restart(int id);
    int restart(std::string_view tag);

    // Tweens held: running, waiting, or finished and kept.
    std::size_t count() const;

private:
    template <class Match, class Act> int forEachHeld(const Match& match, const Act& act);
    template <class Match> bool anyRunning(const Match& match) const;

    void step(TweenRecord& record, double scaledDt, double unscaledDt);
    void show(TweenRecord& record, float eased);
    void finish(TweenRecord& record);
    static float progress(const TweenRecord& record);
    static void rewind(TweenRecord& record);

    std::vector<TweenRecord> tweens_;
    std::vector<TweenRecord> added_; // created during a pass
    bool walking_ = false;
};

} // namespace engine
