#pragma once

#include <string>

namespace engine {

// A named point on a spline, at a distance from its start; followers report passing it.
struct SplineMarker {
    std::string name;
    float distance = 0.0F;
};

} // namespace engine
