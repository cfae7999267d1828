#pragma once

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

// The lookup behind every manager's Instance(): the current scene's object of that type, found once
// and kept. A scene built without it (a trimmed test scene) gets a bare one rather than a crash.
template <class T> T& sceneInstance(const char* typeName) {
    engine::Scene& scene = engine::Scene::current();
    if (T* found = scene.instance<T>()) {
        return *found;
    }
    engine::Log::line(std::string("no ") + typeName + " in the scene; adding an empty one");
    T& created = scene.createObject(typeName).addComponent<T>();
    scene.awakePending();
    return created;
}

} // namespace game
