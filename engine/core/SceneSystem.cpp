/*
 * Defines the virtual destructor through which a Scene deletes its systems.
 */
#include "engine/core/SceneSystem.h"

namespace engine {

SceneSystem::~SceneSystem() = default;

} // namespace engine
