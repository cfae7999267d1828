#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
}

namespace game {

// Base of the kit's panels: shows and hides a panel through its transparency group.
class UIPanel : public engine::Component {
public:
    // Looks the group up on the panel's own object.
    void onEnable() override;
    virtual void Open();
    virtual void Close();

    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    engine::CanvasGroup* group();
};

} // namespace game
