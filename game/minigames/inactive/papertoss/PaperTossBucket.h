#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// The bin: one of its models is shown, the current one.
class PaperTossBucket : public engine::Component {
public:
    void showModel(int model);

    std::vector<engine::Ref<engine::GameObject>> buckets;
};

} // namespace game
