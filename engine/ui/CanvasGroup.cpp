/*
 * Combines the transparency groups on an object and its ancestors into one effect by walking up
 * the parents. Alphas multiply, so 0.5 under 0.5 gives 0.25, while a single group can switch off
 * interaction or hits.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject& object) {
    Effect effect;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        bool stopHere = false;
        for (const CanvasGroup* group : t->gameObject().getComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            effect.alpha *= Mathf::clamp01(group->alpha);
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stopHere = stopHere || group->ignoreParentGroups;
        }
        // Tested after the inner loop, so that all enabled groups on this object count before the
        // walk ends.
        if (stopHere) {
            break;
        }
    }
    return effect;
}

} // namespace engine
