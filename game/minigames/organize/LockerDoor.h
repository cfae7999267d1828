#pragma once

#include "engine/core/Component.h"

namespace game {

// On a locker: its "anim" clip calls openLocker and closeLocker, which swap the locker's open and
// closed looks through the manager.
class LockerDoor : public engine::Component {
public:
    LockerDoor();

    void openLocker();
    void closeLocker();

    int whichLocker = 0;
};

} // namespace game
