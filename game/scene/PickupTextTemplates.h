#pragma once

#include "engine/core/Template.h"
#include "engine/math/Color.h"

#include <string>

namespace game {

class PickupTextManager;

// The praise texts of PickupTextManager as code templates: a bold word with a shadow that pops up,
// rises and fades above the object it follows, then removes itself.
class PickupTextTemplates {
public:
    static engine::Template praise(std::string words, engine::Color color);
    // Gives the manager its seven templates.
    static void fill(PickupTextManager& manager);
};

} // namespace game
