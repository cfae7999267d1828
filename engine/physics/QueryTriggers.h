#pragma once

namespace engine {

// Whether a ray cast or an overlap test sees trigger volumes.
enum class QueryTriggers { Ignore, Include };

} // namespace engine
