#pragma once

#include <string_view>

namespace game {

// Every sound of the game by what it means; the sound bank (game/scene/SoundBank) makes one clip
// for each under its name.
enum class Sound {
    Tap,
    Button,
    Coin,
    Key,
    Chest,
    Win,
    Loss,
    Hit,
    Whistle,
    Steam,
    Foam,
    Boarding,
    PlankGrow,
    Swipe,
    Keypad,
};
inline constexpr int soundCount = static_cast<int>(Sound::Keypad) + 1;

// One light loop per group of screens.
enum class Music { Menus, Play, Shop };
inline constexpr int musicCount = static_cast<int>(Music::Shop) + 1;

// The one door to the scene's audio for the game: each moment that makes a sound is one call here.
// The switches and the pause are the audio system's own; callers need not test them.
class Sounds {
public:
    static void play(Sound sound);
    static void play(Music music);

    static std::string_view name(Sound sound);
    static std::string_view name(Music music);
};

} // namespace game
