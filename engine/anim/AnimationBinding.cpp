/*
 * Resolves a clip's tracks to live objects and registered setters up front, so playback needs no
 * lookup by name. The constructor fills targets_ with what it could resolve; apply() then samples
 * each target's track and hands the value to write(), which picks the setter by channel. Because
 * unresolved tracks are dropped while building, write() uses its property pointers unchecked.
 */
#include "engine/anim/AnimationBinding.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

AnimationBinding::AnimationBinding(const AnimationClip& clip, GameObject& root) {
    targets_.reserve(clip.tracks().size());
    const auto skip = [&](const std::string& why) {
        Log::line("animator on " + root.name() + ", clip " + clip.name() + ": " + why + ", track skipped");
    };
    for (const AnimationTrack& track : clip.tracks()) {
        // The target keeps the track's address inside the clip's vector, so adding tracks to that
        // clip later may move them and leave this pointer dangling.
        Target target{&track, findPath(root, track.path())};
        if (!target.object) {
            skip("no object at \"" + track.path() + "\"");
            continue;
        }
        if (track.channel() == AnimationTrack::Channel::Float) {
            target.floatProperty = AnimationProperties::findFloat(track.property());
        } else if (track.channel() == AnimationTrack::Channel::Color) {
            target.colorProperty = AnimationProperties::findColor(track.property());
        }
        // The transform and Active channels leave both property pointers null, so a null pair
        // means failure for Float and Color alone.
        const bool needsProperty = track.channel() == AnimationTrack::Channel::Float ||
                                   track.channel() == AnimationTrack::Channel::Color;
        if (needsProperty && target.floatProperty == nullptr && target.colorProperty == nullptr) {
            skip("no property \"" + track.property() + "\" registered");
            continue;
        }
        targets_.push_back(std::move(target));
    }
}

// Descends one child per segment: "Body/Lid" looks up characters 0 to 4, then 5 to 8. An empty
// path skips the loop and yields the root; a null lookup ends the walk and is returned.
GameObject* AnimationBinding::findPath(GameObject& root, const std::string& path) {
    Transform* at = &root.transform();
    std::size_t begin = 0;
    while (at != nullptr && begin < path.size()) {
        const std::size_t slash = std::min(path.find('/', begin), path.size());
        // Empty segments from a leading, doubled or trailing slash are stepped over, so "/Lid"
        // resolves like "Lid".
        if (slash > begin) {
            at = at->find(std::string_view(path).substr(begin, slash - begin));
        }
        begin = slash + 1;
    }
    return at == nullptr ? nullptr : &at->gameObject();
}

void AnimationBinding::write(const Target& target, GameObject& object, const AnimationTrack::Value& v) {
    Transform& t = object.transform();
    switch (target.track->channel()) {
    case AnimationTrack::Channel::LocalPosition:
        t.setLocalPosition({v[0], v[1], v[2]});
        break;
    case AnimationTrack::Channel::LocalEulerAngles:
        t.setLocalEulerAngles({v[0], v[1], v[2]});
        break;
    case AnimationTrack::Channel::LocalScale:
        t.setLocalScale({v[0], v[1], v[2]});
        break;
    case AnimationTrack::Channel::Active:
        // The flag travels as a float, 1 for true and 0 for false, hence the cut halfway.
        object.setActive(v[0] >= 0.5F);
        break;
    case AnimationTrack::Channel::Float:
        target.floatProperty->set(object, v[0]);
        break;
    case AnimationTrack::Channel::Color:
        target.colorProperty->set(object, Color{v[0], v[1], v[2], v[3]});
        break;
    }
}

void AnimationBinding::apply(float clipTime) const {
    for (const Target& target : targets_) {
        if (GameObject* object = target.object.get()) {
            write(target, *object, target.track->sample(clipTime));
        }
    }
}

} // namespace engine
