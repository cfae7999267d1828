/*
 * Stores an image's fill amount clamped to between 0 and 1, so 1.3 becomes 1, and keeps the
 * previous value on NaN.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) {
    if (std::isnan(amount)) {
        Log::line("ui: fill amount of " + gameObject().name() + " is not a number, kept at " +
                  std::to_string(fillAmount_));
        return;
    }
    fillAmount_ = Mathf::clamp01(amount);
}

} // namespace engine
