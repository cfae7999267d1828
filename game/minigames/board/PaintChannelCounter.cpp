/*
 * Turns the painted state of the listed textures into a number each frame, shows it through a text
 * format and, in percentage mode, passes it to BoardManager, where it drives the foam phase. In
 * pixel mode the count is only shown.
 */
#include "game/minigames/board/PaintChannelCounter.h"

#include "engine/core/GameObject.h"
#include "engine/paint/ChannelCounts.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/ui/Text.h"
#include "game/common/SceneInstance.h"
#include "game/minigames/board/BoardManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace game {

namespace {

constexpr std::size_t alpha = 3;

// The shortest text that reads back as the same float: 79.5, 100, 12.3.
std::string shortest(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

// Replaces every placeholder, so "{0}%" with 79.5 gives "79.5%". The search resumes in the format
// behind each match, so inserted text is not scanned again, and a format without a placeholder
// comes back unchanged.
std::string fill(const std::string& format, const std::string& value) {
    static constexpr std::string_view placeholder = "{0}";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, from)) {
        out.append(format, from, at - from).append(value);
        from = at + placeholder.size();
    }
    return out.append(format, from, std::string::npos);
}

} // namespace

PaintChannelCounter& PaintChannelCounter::Instance() {
    return sceneInstance<PaintChannelCounter>("PaintChannelCounter");
}

void PaintChannelCounter::onEnable() {
    cachedText = gameObject().getComponent<engine::Text>();
}

void PaintChannelCounter::update() {
    if (output == OutputType::Percentage) {
        float ratio = 0.0F;
        if (ratioOf(ratio)) {
            OutputRatio(ratio);
        }
    } else if (output == OutputType::Pixels) {
        std::int64_t count = 0;
        if (countOf(count)) {
            OutputSolid(count);
        }
    }
}

// Guards the array lookups in ratioOf and countOf: a channel value outside the enum's range yields
// no output at all.
bool PaintChannelCounter::knownChannel() const {
    const auto index = static_cast<int>(channel);
    return index >= 0 && index <= static_cast<int>(ChannelType::InverseAlpha);
}

bool PaintChannelCounter::ratioOf(float& ratio) const {
    if (!knownChannel()) {
        return false;
    }
    const std::array<float, 4> ratios = engine::ChannelCounts::of(counters).ratios();
    // InverseAlpha has no slot of its own in the four ratios, so it is taken as the rest of alpha:
    // 0.2 gives 0.8.
    ratio = channel == ChannelType::InverseAlpha ? 1.0F - ratios[alpha]
                                                 : ratios[static_cast<std::size_t>(channel)];
    return true;
}

bool PaintChannelCounter::countOf(std::int64_t& count) const {
    if (!knownChannel()) {
        return false;
    }
    const engine::ChannelCounts counts = engine::ChannelCounts::of(counters);
    count = channel == ChannelType::InverseAlpha ? counts.total - counts.full[alpha]
                                                 : counts.full[static_cast<std::size_t>(channel)];
    return true;
}

void PaintChannelCounter::OutputRatio(float ratio) {
    double percentage = static_cast<double>(std::clamp(ratio, 0.0F, 1.0F)) * 100.0;
    // Digits are cut, not rounded, so a reading never shows or reports more than was reached. With
    // round at 1, a ratio of 0.7949 becomes 79.4 and stays below the 79.5 threshold, where
    // rounding would have reached it. A negative round keeps all digits.
    if (round >= 0) {
        const double places = std::pow(10.0, round);
        percentage = std::trunc(percentage * places) / places;
    }
    const auto shown = static_cast<float>(percentage);
    show(shortest(shown));
    // The manager gets the same float that was put on screen, so the level ends on the number the
    // player sees.
    BoardManager::Instance().updatePercentage(shown);
}

void PaintChannelCounter::OutputSolid(std::int64_t count) {
    show(std::to_string(count));
}

void PaintChannelCounter::show(const std::string& value) {
    if (cachedText) {
        cachedText->setText(fill(format, value));
    }
}

} // namespace game
