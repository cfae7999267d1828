/*
 * Turns the argument list into an Options value, going left to right through two lookup tables:
 * one for flags that stand alone, one for flags that take the next argument. A table's function
 * writes straight into the Options being built, and for a valued flag its result says whether the
 * value is acceptable. The first unknown flag or bad value ends the parse with a message and no
 * Options, so half-written fields don't get out. The usage text is put together here too, with the
 * mini-game names taken from the game's list.
 */
#include "app/CommandLine.h"

#include "game/minigames/MiniGames.h"

#include <charconv>
#include <functional>
#include <iterator>
#include <map>

namespace app {

namespace {

// True only when the whole text is one number that fits T: "12" passes, while "12x", "", " 12"
// and, for an int, "3.5" fail. `out` may already be changed on failure, as "12x" stores 12 before
// the end check, so callers must not use it then.
template <class T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. The && order keeps substr from running when there is no x.
bool parseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    return x != std::string::npos && parseNumber(text.substr(0, x), width) &&
           parseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

// TOP,RIGHT,BOTTOM,LEFT, as CSS lists the sides.
bool parseInsets(const std::string& text, engine::SafeAreaInsets& insets) {
    // Pointers in the order the text lists the sides, so the loop below can fill the fields by
    // index.
    int* sides[] = {&insets.top, &insets.right, &insets.bottom, &insets.left};
    std::size_t start = 0;
    for (std::size_t i = 0; i < std::size(sides); ++i) {
        const bool last = i + 1 == std::size(sides);
        // The last side runs to the end of the text instead of to a comma. In "44,0,34,0" the
        // commas at 2, 4 and 7 end the first three, and the last starts at 8. A fifth number would
        // stay in the last piece, as "0,5", and fail to parse; too few sides fail on the missing
        // comma.
        const std::size_t comma = last ? text.size() : text.find(',', start);
        if (comma == std::string::npos || !parseNumber(text.substr(start, comma - start), *sides[i]) ||
            *sides[i] < 0) {
            return false;
        }
        start = comma + 1;
    }
    return true;
}

} // namespace

std::optional<Options> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    using Flag = std::function<bool(Options&)>;
    using Valued = std::function<bool(Options&, const std::string&)>;
    // These return true just to fit the Flag type; the loop below ignores the result.
    const std::map<std::string, Flag> switches{
        {"--help", [](Options& x) { return x.help = true; }},
        {"-h", [](Options& x) { return x.help = true; }},
        {"--headless", [](Options& x) { return x.headless = true; }},
        {"--bot", [](Options& x) { return x.bot = true; }},
        {"--fps", [](Options& x) { return x.fps = true; }},
        {"--fast", [](Options& x) { return x.fast = true; }},
        {"--shop-panel", [](Options& x) { return x.shopPanel = true; }},
        {"--object-shop", [](Options& x) { return x.objectShop = true; }},
        {"--catalog", [](Options& x) { return x.catalog = true; }},
    };
    // Each function stores the value first and then judges it. An optional number is given a zero
    // beforehand because parseNumber writes through a reference, and dereferencing an empty
    // optional is undefined.
    const std::map<std::string, Valued> valued{
        {"--seconds",
         [](Options& x, const std::string& v) {
             double s = 0;
             x.seconds = s;
             return parseNumber(v, *x.seconds) && *x.seconds >= 0;
         }},
        {"--levels",
         [](Options& x, const std::string& v) {
             int n = 0;
             x.levels = n;
             return parseNumber(v, *x.levels) && *x.levels >= 0;
         }},
        {"--seed", [](Options& x, const std::string& v) { return parseNumber(v, x.seed); }},
        {"--shop",
         [](Options& x, const std::string& v) {
             int room = 0;
             // Both rooms are checked here because openShop in main.cpp moves the view for 2 and
             // otherwise stays where the shop opened.
             x.shopRoom = room;
             return parseNumber(v, *x.shopRoom) && (*x.shopRoom == 1 || *x.shopRoom == 2);
         }},
        {"--minigame", [](Options& x, const std::string& v) { return !(x.miniGame = v)->empty(); }},
        {"--reward",
         [](Options& x, const std::string& v) {
             x.reward = v;
             // Keep this list in step with openReward in main.cpp: its last branch opens the
             // jackpot for whatever word it doesn't test, so a word added just here would open
             // that.
             return v == "chest" || v == "smallchest" || v == "backpack" || v == "offer" || v == "jackpot";
         }},
        {"--screen",
         [](Options& x, const std::string& v) {
             x.screen = v;
             // goToScreen in main.cpp starts the level for all three words; "playing" has no
             // branch there because nothing more has to happen.
             return v == "playing" || v == "win" || v == "loss";
         }},
        {"--data-dir", [](Options& x, const std::string& v) { return !(x.dataDir = v)->empty(); }},
        {"--config", [](Options& x, const std::string& v) { return !(x.config = v)->empty(); }},
        {"--screenshot", [](Options& x, const std::string& v) { return !(x.screenshot = v)->empty(); }},
        {"--after", [](Options& x, const std::string& v) { return parseNumber(v, x.screenshotAfter); }},
        {"--size", [](Options& x, const std::string& v) { return parseSize(v, x.width, x.height); }},
        {"--safe-area", [](Options& x, const std::string& v) { return parseInsets(v, x.safeArea); }},
        {"--measure",
         [](Options& x, const std::string& v) {
             double s = 0;
             x.measureSeconds = s;
             return parseNumber(v, *x.measureSeconds) && *x.measureSeconds > 0;
         }},
    };
    // A flag given twice simply runs its function again, so the later value wins.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (const auto s = switches.find(flag); s != switches.end()) {
            s->second(o);
            continue;
        }
        const auto v = valued.find(flag);
        if (v == valued.end()) {
            error = "unknown flag " + flag;
            return std::nullopt;
        }
        // The bounds check comes first, so a valued flag at the end of the line fails without
        // reading past the arguments. The next argument is taken as the value even when it looks
        // like a flag.
        if (i + 1 >= args.size() || !v->second(o, args[i + 1])) {
            error = flag + " needs a valid value";
            return std::nullopt;
        }
        // Steps over the value, which would otherwise be looked up as a flag.
        ++i;
    }
    // Checked after the loop because the two flags may come in either order. It asks whether
    // --levels was given, not how large it is, so --levels 0 passes.
    if (o.bot && !o.levels) {
        error = "--bot needs --levels N";
        return std::nullopt;
    }
    return o;
}

namespace {
std::string miniGameNames() {
    std::string names;
    for (const game::MiniGameListing& listing : game::MiniGames::all()) {
        // The separator goes before a name and is left out while the text is still empty, so none
        // trails at the end.
        names += names.empty() ? "" : ", ";
        names += listing.name;
    }
    return names;
}
} // namespace

// The defaults quoted for --seed, --size and --after are typed by hand and must follow the
// initialisers in Options.
std::string CommandLine::usage() {
    return std::string("usage: recess [flags]\n") +
           "  (no flags)          open the game in a window\n"
           "  --headless          run without a window or GL\n"
           "  --seconds N         run N simulated seconds, then exit\n"
           "  --bot --levels N    let the bot play N levels and report each (in the window: until closed)\n"
           "  --seed S            seed of the game's random source (default 1)\n"
           "  --minigame ID|NAME  play only this mini-game, level after level (progress is kept): " +
           miniGameNames() + "\n" +
           "  --data-dir D        keep progress in D (default $RECESS_DATA_DIR, $XDG_DATA_HOME/recess)\n"
           "  --config FILE       settings file (default the one the game ships with)\n"
           "  --size WxH          window size in pixels (default 540x960)\n"
           "  --safe-area T,R,B,L window pixels a notch or home indicator covers at the top, right,\n"
           "                      bottom and left (default 0,0,0,0), as on a notched phone\n"
           "  --screenshot FILE   write a PNG of the window after --after SECONDS (default 3) and exit\n"
           "  --measure N         play N seconds in the window, then print frame times and memory\n"
           "  --fps               show the frame counter\n"
           "  --fast              in the window: simulated 1/60 s frames as fast as they go, one a\n"
           "                      simulated second drawn (with --bot --measure: the memory of many\n"
           "                      levels in little time)\n"
           "  --shop ROOM         in the window, once loaded: the shop at kid room ROOM (1 or 2)\n"
           "  --shop-panel        with --shop: and open that room's shop panel\n"
           "  --object-shop       with --shop: and open the menu of the room's first object-shop spot\n"
           "  --reward SCREEN     in the window, once loaded: open chest, smallchest, backpack, offer or\n"
           "                      jackpot\n"
           "  --screen SCREEN     in the window, once loaded: start the first level (playing) and end it\n"
           "                      at once as won (win) or lost (loss), to look at those screens\n"
           "  --catalog           print the mini-games and the kid rooms' prices as JSON (for reports)\n"
           "  --help              this list\n";
}

} // namespace app
