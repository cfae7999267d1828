#pragma once

#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A texture filling its rectangle, tinted by the colour; the renderer uploads it again whenever its
// version moves (a playing video).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
};

} // namespace engine
