#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Spline;

// The end of a spline where the way may go on: a list of follow-up splines, one of them selected.
// A follower reaching the end continues at the start of the selected follow-up with the distance it
// has left; with none selected (or the selected one destroyed) it stops at the end. The selection may
// change at any time; each follower reads it when it gets there.
class SplineJunction {
public:
    static constexpr int none = -1;

    // Returns the new follow-up's index. Added while none is selected, it becomes the selected one, so
    // a plain chain needs no selecting.
    int addFollowUp(Spline& followUp);
    // `none` makes followers stop here; an index outside the list is refused with a log line.
    void select(int index);

    int selectedIndex() const { return selected_; }
    int followUpCount() const { return static_cast<int>(followUps_.size()); }
    Spline* followUp(int index) const;
    // The spline a follower continues on, or null where it stops.
    Spline* selected() const;

private:
    std::vector<Ref<Spline>> followUps_;
    int selected_ = none;
};

} // namespace engine
