/*
 * Moves one coin picture through a chain of timed phases, with a flag for the phase in force and
 * one timer they share. startAgain resets everything and arms a random delay; from then on
 * fixedUpdate advances the timer and runs the step whose flag is set. A hand-over to a next phase
 * zeroes the timer, so a phase measures its own time from 0. An ordinary coin goes through delay,
 * burst, wait, flight and fade, while a jackpot coin leaves the chain after the wait to shrink on
 * the spot.
 */
#include "game/flow/CoinAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/Sounds.h"
#include "game/flow/CoinManager.h"
#include "game/flow/HapticFeedback.h"

#include <cmath>

namespace game {

namespace {
constexpr float jackpotWait = 1.25F;
constexpr float jackpotShrinkTime = 0.15F;
constexpr float fadeOutTime = 0.2F;
constexpr float burstPeakScale = 1.2F;
constexpr float flightEndScale = 0.875F;
constexpr float startHeight = 25.0F;
} // namespace

void CoinAnim::awake() {
    if (coinImg) {
        coinImg->setActive(false);
    }
}

void CoinAnim::clearPhases() {
    waitStart = move = wait = scaleDown = goToCoin = scaleDownEnd = scaleCoinJackpot = false;
}

void CoinAnim::setAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->alpha = alpha;
    }
}

void CoinAnim::setScale(float scale) {
    transform().setLocalScale({scale, scale, scale});
}

// Safe to call in the middle of a run, because clearing the phases first drops whatever step was
// in progress.
void CoinAnim::startAgain() {
    clearPhases();
    setScale(1.0F);
    setAlpha(1.0F);
    if (coinImg) {
        coinImg->setActive(false);
    }
    auto& random = scene().random();
    transform().setLocalPosition({0.0F, startHeight, 0.0F});
    randomPosX = random.range(-200.0F, 200.0F);
    randomPosY = random.range(-165.0F, 15.0F);
    whichAnim = random.range(0, 2);
    // The number drawn here also names the animator trigger, so burst length and animation clip
    // are chosen together.
    moveTime = whichAnim == 0 ? 0.7F : 0.9F;
    waitTime = 0.0F;
    goToCoinTime = 0.8F;
    waitStartTime = random.range(minStartWaitTime, maxStartWaitTime);
    timer = 0.0F;
    waitStart = true;
}

void CoinAnim::fixedUpdate() {
    // scaleCoinJackpot is missing from this test because it is no phase: it only tells runWait
    // which way to go, and it stays set until the next startAgain.
    if (!(waitStart || move || wait || scaleDown || goToCoin || scaleDownEnd)) {
        return;
    }
    timer += scene().clock().deltaTime();
    if (waitStart && timer >= waitStartTime) {
        waitStart = false;
        timer = 0.0F;
        if (coinImg) {
            coinImg->setActive(true);
        }
        if (animator) {
            animator->setTrigger("coinAnim" + std::to_string(whichAnim));
        }
        move = true;
    } else if (move) {
        runBurst();
    } else if (wait || scaleDown) {
        runWait();
    } else if (goToCoin) {
        runFlight();
    } else if (scaleDownEnd) {
        runFadeOut();
    }
}

void CoinAnim::runBurst() {
    const float f = engine::Mathf::clamp01(timer / moveTime);
    transform().setLocalPosition(
        {engine::Mathf::lerp(0.0F, randomPosX, f), engine::Mathf::lerp(startHeight, randomPosY, f), 0.0F});
    const float growEnd = 0.25F;
    // Grows past full size in the first quarter, then settles: f = 0.125 gives 0.6, f = 0.25 gives
    // 1.2 and f = 0.625 gives 1.1.
    setScale(f < growEnd ? engine::Mathf::lerp(0.0F, burstPeakScale, f / growEnd)
                         : engine::Mathf::lerp(burstPeakScale, 1.0F, (f - growEnd) / (1.0F - growEnd)));
    if (timer >= moveTime) {
        finishBurst();
    }
}

void CoinAnim::finishBurst() {
    move = false;
    timer = 0.0F;
    setScale(1.0F);
    if (jackpot) {
        waitTime = jackpotWait;
        scaleCoinJackpot = true;
    } else {
        // The flight's two ends are taken once, in world space, since the counter has another
        // parent than the burst's local coordinates assume. Without a counter object both ends are
        // equal and the coin fades where it stands.
        initialPos = transform().position();
        auto& coins = CoinManager::Instance();
        finalPos = coins.coinObject ? coins.coinObject->transform().position() : initialPos;
        // A zero wait still passes through the wait phase, which hands over to the flight on the
        // next tick.
        waitTime = 0.0F;
    }
    wait = true;
}

void CoinAnim::runWait() {
    if (wait) {
        if (timer < waitTime) {
            return;
        }
        wait = false;
        timer = 0.0F;
        if (scaleCoinJackpot) {
            scaleDown = true;
        } else {
            goToCoin = true;
        }
        return;
    }
    // A jackpot coin shrinks where it is and stays hidden.
    setScale(engine::Mathf::lerp(1.0F, 0.0F, timer / jackpotShrinkTime));
    if (timer >= jackpotShrinkTime) {
        scaleDown = false;
        setScale(0.0F);
        if (coinImg) {
            coinImg->setActive(false);
        }
    }
}

void CoinAnim::runFlight() {
    const float f = engine::Mathf::clamp01(timer / goToCoinTime);
    // Cosine easing gives a slow start and a fast arrival: halfway through the time the coin has
    // covered about 0.29 of the distance.
    const float eased = 1.0F - std::cos(f * engine::Mathf::pi * 0.5F);
    transform().setPosition(engine::Vector3::lerp(initialPos, finalPos, eased));
    setScale(engine::Mathf::lerp(1.0F, flightEndScale, f));
    const float fadeStart = 0.8F;
    // Opacity holds until 80% of the flight, then falls to 0.5, the value runFadeOut starts from;
    // at f = 0.9 it is 0.75.
    setAlpha(f < fadeStart ? 1.0F : engine::Mathf::lerp(1.0F, 0.5F, (f - fadeStart) / (1.0F - fadeStart)));
    if (timer >= goToCoinTime) {
        goToCoin = false;
        timer = 0.0F;
        scaleDownEnd = true;
    }
}

void CoinAnim::runFadeOut() {
    transform().setPosition(finalPos);
    setAlpha(engine::Mathf::lerp(0.5F, 0.0F, timer / fadeOutTime));
    if (timer >= fadeOutTime) {
        scaleDownEnd = false;
        setScale(0.0F);
        if (coinImg) {
            coinImg->setActive(false);
        }
        // The phase flag is already cleared, so pulse and sound come once per flight, when the
        // coin has vanished.
        HapticFeedback::lightImpact();
        Sounds::play(Sound::Coin);
    }
}

} // namespace game
