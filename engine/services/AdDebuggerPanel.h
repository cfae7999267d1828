#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Button;
class GameObject;
class Scene;
class Text;

// The ad-mediation stand-in's own debug screen: its state as text over the game, and a close button.
class AdDebuggerPanel {
public:
    // Builds the panel hidden; later calls do nothing.
    void build(Scene& scene, int sortOrder);
    bool built() const { return static_cast<bool>(root_); }

    void open(const std::string& report);
    void close();
    bool isOpen() const;
    const Text* reportText() const { return report_.get(); }
    Button* closeButton() const { return close_.get(); }

private:
    Ref<GameObject> root_;
    Ref<Text> report_;
    Ref<Button> close_;
};

} // namespace engine
