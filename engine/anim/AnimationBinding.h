#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationProperties.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class GameObject;

// A clip's tracks resolved against the objects under one animator's object: looked up once when a
// state starts, then written every frame it plays. The clip must outlive the binding.
class AnimationBinding {
public:
    AnimationBinding() = default;
    // Tracks whose object or property cannot be found are left out, with a log line each.
    AnimationBinding(const AnimationClip& clip, GameObject& root);

    // Writes every track's value at `clipTime` seconds; objects destroyed since are skipped.
    void apply(float clipTime) const;

private:
    struct Target {
        const AnimationTrack* track = nullptr;
        Ref<GameObject> object;
        const AnimationProperties::FloatProperty* floatProperty = nullptr;
        const AnimationProperties::ColorProperty* colorProperty = nullptr;
    };

    static GameObject* findPath(GameObject& root, const std::string& path);
    static void write(const Target& target, GameObject& object, const AnimationTrack::Value& v);

    std::vector<Target> targets_;
};

} // namespace engine
