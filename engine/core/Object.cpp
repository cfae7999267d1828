/*
 * Gives each object a token its handles can still read afterwards.
 */
#include "engine/core/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<LifeToken>()) {}

Object::~Object() {
    life_->alive = false;
}

} // namespace engine
