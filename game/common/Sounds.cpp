/*
 * Turns a sound or music value into a table row and has the current scene's audio play the clip of
 * that name. The enum value is the row index, unchecked, so both tables must keep the order of the
 * enums.
 */
#include "game/common/Sounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"

#include <array>

namespace game {

namespace {

struct SoundSetting {
    std::string_view name;
    engine::SoundVariation variation;
};

// Loudness and spread per sound: the frequent ones vary the most so a run of them stays lively.
constexpr std::array<SoundSetting, soundCount> settings{{
    {"tap", {0.6F, 0.1F, 1.0F, 1.0F}},
    {"button", {0.7F, 0.05F, 0.5F, 1.0F}},
    {"coin", {0.3F, 0.15F, 2.0F, 1.0F}}, // a burst of them arrives together
    {"key", {0.7F, 0.05F, 0.5F, 1.0F}},
    {"chest", {0.8F, 0.0F, 0.0F, 1.0F}},
    {"win", {0.9F, 0.0F, 0.0F, 1.0F}},
    {"loss", {0.8F, 0.0F, 0.0F, 1.0F}},
    {"hit", {0.8F, 0.1F, 1.5F, 1.0F}},
    {"whistle", {0.6F, 0.0F, 0.3F, 1.0F}},
    {"steam", {0.35F, 0.15F, 2.0F, 1.0F}},
    {"foam", {0.35F, 0.2F, 3.0F, 1.0F}},
    {"boarding", {0.55F, 0.1F, 2.0F, 1.0F}},
    {"plankGrow", {0.5F, 0.05F, 0.5F, 1.0F}},
    {"swipe", {0.55F, 0.15F, 2.0F, 1.0F}},
    {"keypad", {0.5F, 0.05F, 0.3F, 1.0F}},
}};

// In the order of Music: Shop is 2 and gives "shopMusic". A missing entry still compiles and
// leaves an empty name at the end.
constexpr std::array<std::string_view, musicCount> loops{"menusMusic", "playMusic", "shopMusic"};

// Looked up on each call, so a sound follows a change of the current scene.
engine::Audio& audio() {
    return engine::Scene::current().system<engine::Audio>();
}

} // namespace

std::string_view Sounds::name(Sound sound) {
    return settings[static_cast<std::size_t>(sound)].name;
}

std::string_view Sounds::name(Music music) {
    return loops[static_cast<std::size_t>(music)];
}

void Sounds::play(Sound sound) {
    const SoundSetting& s = settings[static_cast<std::size_t>(sound)];
    audio().play(s.name, s.variation);
}

void Sounds::play(Music music) {
    audio().playMusic(name(music));
}

} // namespace game
