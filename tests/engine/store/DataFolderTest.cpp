/*
 * Checks which data folder is chosen from a flag, three environment variables and a relative
 * folder as the last resort. Each row of a table is one test: the body sets the variables, calls
 * resolveDataFolder and compares the path and the number of log lines. The environment belongs to
 * the whole process, so a guard object saves it before a row is applied and restores it
 * afterwards.
 */
#include "engine/store/DataFolder.h"

#include "tests/support/LogCapture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace engine {
namespace {

// The guard saves and restores just these, so a further variable set by a test has to be added
// here.
constexpr std::array<const char*, 3> variables = {"RECESS_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Sets the variables a case asks for (nullptr unsets) and puts the old values back afterwards.
class Environment {
public:
    Environment() {
        for (std::size_t i = 0; i < variables.size(); ++i) {
            const char* value = std::getenv(variables[i]);
            // Copied into a string because a later setenv may invalidate the pointer. An empty
            // optional records that the variable was unset, which differs from being set to "".
            saved_[i] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    ~Environment() {
        for (std::size_t i = 0; i < variables.size(); ++i) {
            set(variables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    // A copy would write the old values back a second time when it is destroyed.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    static void set(const char* name, const char* value) {
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

private:
    std::array<std::optional<std::string>, variables.size()> saved_;
};

struct Case {
    const char* name;
    // No flag and an empty path have to act alike: both fall through to the variables.
    std::optional<std::filesystem::path> flag;
    const char* recessDataDir;
    const char* xdgDataHome;
    const char* home;
    std::filesystem::path expected;
};

// XDG_DATA_HOME gets "recess" appended, while the flag and RECESS_DATA_DIR are used as they are. A
// relative path is accepted from the flag but skipped in XDG_DATA_HOME, where the search goes on
// to HOME.
const Case cases[] = {
    {"flag wins", "/flag/dir", "/env/dir", "/xdg", "/home/kid", "/flag/dir"},
    {"relative flag kept", "data", "/env/dir", "/xdg", "/home/kid", "data"},
    {"variable without flag", std::nullopt, "/env/dir", "/xdg", "/home/kid", "/env/dir"},
    {"empty flag ignored", std::filesystem::path(), "/env/dir", "/xdg", "/home/kid", "/env/dir"},
    {"xdg data home", std::nullopt, nullptr, "/xdg", "/home/kid", "/xdg/recess"},
    {"empty variable ignored", std::nullopt, "", "/xdg", "/home/kid", "/xdg/recess"},
    {"relative xdg ignored", std::nullopt, nullptr, "xdg", "/home/kid", "/home/kid/.local/share/recess"},
    {"home only", std::nullopt, nullptr, nullptr, "/home/kid", "/home/kid/.local/share/recess"},
    {"nothing set", std::nullopt, nullptr, nullptr, nullptr, "recess-data"},
};

class DataFolderTest : public ::testing::TestWithParam<Case> {};

TEST_P(DataFolderTest, ResolvesInOrderFlagVariableXdgHome) {
    const Case& c = GetParam();
    // Has to come before the first set, so that it saves the values the run began with.
    const Environment environment;
    Environment::set("RECESS_DATA_DIR", c.recessDataDir);
    Environment::set("XDG_DATA_HOME", c.xdgDataHome);
    Environment::set("HOME", c.home);
    const test::LogCapture log;
    EXPECT_EQ(resolveDataFolder(c.flag), c.expected);
    // Only the last resort is worth a line: the player would look for the data in the wrong place.
    EXPECT_EQ(log.lines().size(), c.expected == "recess-data" ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Order, DataFolderTest, ::testing::ValuesIn(cases), [](const auto& entry) {
    std::string name = entry.param.name;
    // GoogleTest allows only letters, digits and underscores in these names, and they must differ
    // from one another, so row names have to stay distinct after the replacement.
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

} // namespace
} // namespace engine
