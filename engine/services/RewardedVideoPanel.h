#pragma once

#include "engine/core/Ref.h"

#include <functional>

namespace engine {

class Button;
class GameObject;
class Scene;
class Text;

// The full-screen "video" of the ad-mediation stand-in, on its own canvas above everything: a dark
// backdrop that stops the pointer, a countdown, a small skip "x" from the start, a "Learn more" link and,
// once the countdown is over, a close button.
class RewardedVideoPanel {
public:
    struct Actions {
        std::function<void()> close;     // the skip "x" and the close button
        std::function<void()> learnMore; // the advertiser's link
    };

    // Builds the panel hidden; later calls do nothing.
    void build(Scene& scene, int sortOrder, Actions actions);
    bool built() const { return static_cast<bool>(root_); }

    void open(float seconds);
    void close();
    bool isOpen() const;
    // Shows the whole seconds left; at zero the countdown gives way to the close button.
    void showSecondsLeft(float seconds);

    Button* skipButton() const { return skip_.get(); }
    Button* closeButton() const { return close_.get(); }
    Button* learnMoreButton() const { return learnMore_.get(); }

private:
    Ref<GameObject> root_;
    Ref<Text> countdown_;
    Ref<Button> skip_;
    Ref<Button> close_;
    Ref<Button> learnMore_;
};

} // namespace engine
