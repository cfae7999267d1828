#pragma once

namespace engine {

// The pictures an Image can name in `sprite`. There are no bitmaps: the renderer draws each one as a
// shape fitted into the image's rectangle, with smooth edges at any size.
//
// Shapes take the image's colour. Icons have colours of their own, which the image's colour
// multiplies (leave it white for the natural look); icons keep their proportions and sit centred in
// the largest square that fits the rectangle. An unknown name draws the plain rectangle, with one log
// line per name.
namespace sprites {

// Shapes.
inline constexpr const char* rectangle = ""; // the whole rectangle
// Corner radius 28 canvas units, at most a quarter of the short side.
inline constexpr const char* rounded = "rounded";
inline constexpr const char* pill = "pill";     // fully rounded ends: the short side is the diameter
inline constexpr const char* circle = "circle"; // an ellipse filling the rectangle
inline constexpr const char* ring = "ring";     // a round outline, an eighth of the diameter thick
// A soft drop shadow of a rounded rectangle, fading out at its edges.
inline constexpr const char* shadow = "shadow";
inline constexpr const char* glow = "glow";         // a soft round glow, strongest in the middle
inline constexpr const char* gradient = "gradient"; // the colour at the top, darkening towards the bottom
inline constexpr const char* cross = "cross";       // a close mark (X)
inline constexpr const char* check = "check";       // a tick mark
inline constexpr const char* play = "play";         // a triangle pointing right (video, start)
inline constexpr const char* arrow = "arrow";       // an arrow pointing right; turn the object for other ways
inline constexpr const char* gear = "gear";         // a cog wheel (settings)

// Icons with their own colours.
inline constexpr const char* coin = "coin";   // gold disc with a rim and a star
inline constexpr const char* heart = "heart"; // red heart
inline constexpr const char* key = "key";     // golden key
inline constexpr const char* star = "star";   // yellow five-pointed star
inline constexpr const char* lock = "lock";   // grey padlock
inline constexpr const char* chest = "chest"; // wooden chest with gold bands

} // namespace sprites

} // namespace engine
