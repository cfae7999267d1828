/*
 * Keeps the float and colour properties in one map per property type, filled through enter() and
 * looked up through find(). The public functions are thin typed wrappers around these two
 * templates.
 */
#include "engine/anim/AnimationProperties.h"

#include "engine/log/Log.h"

#include <map>

namespace engine {

namespace {

// Node-based maps keep the entries in place, so found pointers survive later registrations.
template <class Property> std::map<std::string, Property, std::less<>>& registry() {
    // Each property type gets its own map, created on first use, so one name can exist as both a
    // float and a colour. The transparent comparator lets a string_view be looked up without
    // building a string.
    static std::map<std::string, Property, std::less<>> properties;
    return properties;
}

template <class Property> const Property* find(std::string_view name) {
    auto& properties = registry<Property>();
    const auto it = properties.find(name);
    return it == properties.end() ? nullptr : &it->second;
}

template <class Property> void enter(std::string name, Property property) {
    // A refused registration leaves any earlier one under the same name in force.
    if (!property.get || !property.set) {
        Log::line("animation property " + name + " needs both a getter and a setter, not registered");
        return;
    }
    // Replacing assigns into the existing entry, so pointers handed out before see the new
    // functions.
    registry<Property>()[std::move(name)] = std::move(property);
}

} // namespace

void AnimationProperties::registerFloat(std::string name, FloatGetter get, FloatSetter set) {
    enter(std::move(name), FloatProperty{std::move(get), std::move(set)});
}

void AnimationProperties::registerColor(std::string name, ColorGetter get, ColorSetter set) {
    enter(std::move(name), ColorProperty{std::move(get), std::move(set)});
}

const AnimationProperties::FloatProperty* AnimationProperties::findFloat(std::string_view name) {
    return find<FloatProperty>(name);
}

const AnimationProperties::ColorProperty* AnimationProperties::findColor(std::string_view name) {
    return find<ColorProperty>(name);
}

} // namespace engine
