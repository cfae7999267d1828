#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationKey.h"
#include "engine/anim/AnimationTrack.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace engine {

// A keyframed animation: tracks addressed by child path, and events at clip times. Built by the
// game's content in code, e.g.
//
//   AnimationClip open("open", 1.0F);
//   open.addLocalEulerAngles("Lid", {{0.0F, {0, 0, 0}}, {0.6F, {-110, 0, 0}}})
//       .addActive("Sparkle", {{0.0F, false}, {0.5F, true}})
//       .addFloat("Label", "alpha", {{0.5F, 0.0F}, {1.0F, 1.0F}})
//       .addEvent(0.5F, "explosion");
//
// Float and colour tracks write through AnimationProperties by their property name.
class AnimationClip {
public:
    AnimationClip() = default;
    // A negative length is taken as 0 (with a log line); a zero-length clip has ended at once.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    bool empty() const { return tracks_.empty(); }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // Sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // A track without keys is refused with a log line.
    AnimationClip& addLocalPosition(std::string path, const std::vector<AnimationKey<Vector3>>& keys);
    AnimationClip& addLocalEulerAngles(std::string path, const std::vector<AnimationKey<Vector3>>& keys);
    AnimationClip& addLocalScale(std::string path, const std::vector<AnimationKey<Vector3>>& keys);
    AnimationClip& addActive(std::string path, const std::vector<AnimationKey<bool>>& keys);
    AnimationClip& addFloat(std::string path, std::string property,
                            const std::vector<AnimationKey<float>>& keys);
    AnimationClip& addColor(std::string path, std::string property,
                            const std::vector<AnimationKey<Color>>& keys);
    // Times outside [0, length] are clamped into it (with a log line).
    AnimationClip& addEvent(float time, std::string operationName);

    // The events a playhead passes going from `from` to `to` seconds of state time (unbounded: played
    // looping, the clip is in its second pass at length + t). The first update of a state includes its
    // start, later ones only what lies after `from`. Each event counts once per pass; an event at the
    // clip's end is passed when the clip ends.
    void eventsBetween(double from, double to, bool includeStart, bool loop,
                       std::vector<const AnimationEvent*>& out) const;

private:
    AnimationClip& addTrack(AnimationTrack::Channel channel, std::string path, std::string property,
                            std::vector<AnimationTrack::Key> keys);
    void eventsInPass(double from, double to, bool includeStart,
                      std::vector<const AnimationEvent*>& out) const;

    std::string name_;
    float length_ = 0.0F;
    bool loop_ = false;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
