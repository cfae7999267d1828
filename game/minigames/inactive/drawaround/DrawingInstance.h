#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks a paper made from a drawing's template, so the next drawing can remove it.
class DrawingInstance : public engine::Component {};

} // namespace game
