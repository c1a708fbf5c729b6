/*
 * Checks the order in which DataFolder::resolve looks for a place: command line, the game's own
 * variable, the XDG data home, then the home folder. Each case sets or unsets all three
 * environment variables before it calls resolve, so the machine's own values have no influence.
 * The fixture saves those values first and puts them back afterwards.
 */
#include "platform/store/DataFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

using namespace platform;

namespace {
// One list for saving and restoring; a variable that a test changes has to stand here, and saved_
// has to keep the same length.
constexpr std::array<const char*, 3> variables{"TOUCHLINE_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Puts back the variables a test changes, whether they were set or not.
class EnvironmentRestorer {
public:
    EnvironmentRestorer() {
        // The value is copied into a string because a later setenv or unsetenv may invalidate what
        // getenv returned. A variable that is not set leaves its slot empty.
        for (std::size_t i = 0; i < variables.size(); ++i)
            if (const char* value = std::getenv(variables[i])) saved_[i] = value;
    }
    EnvironmentRestorer(const EnvironmentRestorer&) = delete;
    EnvironmentRestorer& operator=(const EnvironmentRestorer&) = delete;
    ~EnvironmentRestorer() {
        for (std::size_t i = 0; i < variables.size(); ++i) set(variables[i], saved_[i]);
    }
    // No value removes the variable, while an empty string sets it to empty. The cases need both,
    // as resolve is to treat them alike. The 1 makes setenv replace an existing value.
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    std::array<std::optional<std::string>, 3> saved_;
};

struct Resolution {
    const char* what;
    const char* commandLine;
    std::optional<std::string> touchlineDataDir, xdgDataHome, home;
    // No value here means that resolve finds no folder.
    std::optional<std::string> expected;
};
}  // namespace

class DataFolderTest : public ::testing::TestWithParam<Resolution> {
protected:
    // Built before the test body and destroyed after it, so the variables come back even when a
    // check fails.
    EnvironmentRestorer restorer;
};

TEST_P(DataFolderTest, TakesTheFirstPlaceThatIsSet) {
    const Resolution& c = GetParam();
    EnvironmentRestorer::set("TOUCHLINE_DATA_DIR", c.touchlineDataDir);
    EnvironmentRestorer::set("XDG_DATA_HOME", c.xdgDataHome);
    EnvironmentRestorer::set("HOME", c.home);
    auto folder = DataFolder::resolve(c.commandLine);
    // Both sides turn a missing folder into "(none)", so they compare as plain text and a failure
    // prints readably.
    EXPECT_EQ(folder.value_or("(none)").string(), c.expected.value_or("(none)")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFolderTest,
    ::testing::Values(
        Resolution{"the command line first", "/cli", "/env", "/xdg", "/home/p", "/cli"},
        Resolution{"then the game's variable", "", "/env", "/xdg", "/home/p", "/env"},
        Resolution{"then the XDG data home", "", std::nullopt, "/xdg", "/home/p", "/xdg/touchline-cup"},
        Resolution{"then the home folder", "", std::nullopt, std::nullopt, "/home/p",
                   "/home/p/.local/share/touchline-cup"},
        Resolution{"empty values count as unset", "", "", "", "/home/p", "/home/p/.local/share/touchline-cup"},
        Resolution{"a relative XDG data home is ignored", "", std::nullopt, "data", "/home/p",
                   "/home/p/.local/share/touchline-cup"},
        Resolution{"a relative game folder is taken as given", "", "run/data", "/xdg", "/home/p", "run/data"},
        Resolution{"nowhere at all", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
