#pragma once

#include <functional>

namespace engine {

class GameObject;
class Scene;

// A template builds an object tree in the scene and returns its root; a "copy" of a template is one
// call of it through Scene::instantiate.
using Template = std::function<GameObject&(Scene&)>;

} // namespace engine
