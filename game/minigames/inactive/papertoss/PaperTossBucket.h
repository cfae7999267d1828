#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class Key;

// The bin: one of its models is shown, the current one; over its opening it may carry the level's key.
class PaperTossBucket : public engine::Component {
public:
    void showModel(int model);
    void carryKey(bool carries);

    std::vector<engine::Ref<engine::GameObject>> buckets;
    engine::Ref<Key> key;
    bool hasKey = false;
};

} // namespace game
