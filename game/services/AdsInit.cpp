/*
 * Initialises QuilloAnalytics, then gives the scene clock its target frame rate.
 */
#include "game/services/AdsInit.h"

#include "engine/core/Scene.h"
#include "game/services/QuilloAnalytics.h"

namespace game {

void AdsInit::start() {
    QuilloAnalytics::Instance().Init();
    scene().clock().setTargetFrameRate(targetFrameRate);
}

} // namespace game
