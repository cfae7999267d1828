#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace game {

// Shows and hides scene objects through references that may have gone (an unset scene value).
struct ObjectVisibility {
    using ObjectRef = engine::Ref<engine::GameObject>;
    using ObjectList = std::vector<ObjectRef>;

    static void show(const ObjectRef& object, bool shown) {
        if (object) {
            object->setActive(shown);
        }
    }
    static void showAll(const ObjectList& objects, bool shown) {
        for (const ObjectRef& object : objects) {
            show(object, shown);
        }
    }
    // Only entry `index` of the list is shown; an index outside it hides them all.
    static void showOnly(const ObjectList& objects, int index) {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            show(objects[i], static_cast<int>(i) == index);
        }
    }
};

} // namespace game
