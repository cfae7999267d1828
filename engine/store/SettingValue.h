#pragma once

#include <variant>

namespace engine {

// A stored setting is a 32-bit integer or a 32-bit float; each key keeps the type it was last written with.
using SettingValue = std::variant<int, float>;

} // namespace engine
