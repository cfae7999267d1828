#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class CoinAnim;

// Restarts the coin fly-ins when coins are paid, and opens the exam panels. It sits on the object of
// the screen animator, whose clips call its operations by name.
class MenusAnimator : public engine::Component {
public:
    MenusAnimator();
    static MenusAnimator& Instance();

    void coinAnim();
    void coinAnim2();
    void coinAnim3();
    void miniGameCompletedFalse();
    void openExamFailed();
    void closeExamFailed();
    void openExamPassed();
    void closeExamPassed();

    using CoinList = std::vector<engine::Ref<CoinAnim>>;
    CoinList coinObject;
    CoinList coinObject2;
    CoinList coinObject3;
    engine::Ref<engine::GameObject> examFailedMenu;
    engine::Ref<engine::GameObject> examPassedMenu;

private:
    static void restart(const CoinList& coins);
    static void show(const engine::Ref<engine::GameObject>& panel, bool visible);
};

} // namespace game
