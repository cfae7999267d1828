#pragma once

#include <string>

namespace engine {

// What a player decodes: a shipped clip file, or a stream address that must be https and is verified
// against the system's authorities or `caFile`.
struct VideoSource {
    enum class Kind { None, Clip, Stream };
    Kind kind = Kind::None;
    std::string location; // file path or address
    std::string caFile;   // for streams; empty: the system's authorities
};

} // namespace engine
