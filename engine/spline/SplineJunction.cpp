/*
 * Keeps the follow-ups in the order they were added, plus one chosen index into them. Nothing here
 * removes an entry, so an index handed out stays valid.
 */
#include "engine/spline/SplineJunction.h"

#include "engine/log/Log.h"
#include "engine/spline/Spline.h"

#include <string>

namespace engine {

int SplineJunction::addFollowUp(Spline& followUp) {
    followUps_.emplace_back(followUp);
    if (selected_ == none) {
        selected_ = 0;
    }
    return followUpCount() - 1;
}

void SplineJunction::select(int index) {
    if (index != none && (index < 0 || index >= followUpCount())) {
        Log::line("SplineJunction: no follow-up " + std::to_string(index) + " of " +
                  std::to_string(followUpCount()));
        return;
    }
    selected_ = index;
}

// One range check answers both `none` (-1) and an index past the end with null, so selected()
// needs no test of its own.
Spline* SplineJunction::followUp(int index) const {
    return index >= 0 && index < followUpCount() ? followUps_[static_cast<std::size_t>(index)].get()
                                                 : nullptr;
}

Spline* SplineJunction::selected() const {
    return followUp(selected_);
}

} // namespace engine
