/*
 * Puts damaged, odd or unreadable things where the settings file belongs and checks that a
 * SettingsStore still opens. Each entry of the damage table runs through one parameterised test:
 * do the damage, open the store, look at the defaults, the warning and the set-aside item, then
 * save and read again. A second fixture covers openings that do not fit the table: a file without
 * read permission, leftovers of saves cut short, and a folder path that is too long. Both fixtures
 * join a temporary folder with a log capture, since what the player is told is tested along with
 * what lies on disk.
 */
#include "StoreFixture.h"

#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Holds isMusicOn as 0 while the tests ask for it with a default of 1, so a 1 shows that the file
// was refused and a 0 that it was read.
const std::string goodFile = "touchline-settings 1\ni \"isMusicOn\" 0\n";

struct DamagedCase {
    // Serves as failure message and, stripped to letters and digits, as test name, so two cases
    // must differ in more than spaces and punctuation.
    const char* what;
    // Puts something damaged where the settings file belongs.
    std::function<void(const std::filesystem::path& settingsFile)> damage;
};

void writeText(const std::filesystem::path& file, std::string text) { writeBytes(file, text); }

// Dropping the last four characters takes the line end, the 0, the space and the closing quote, so
// the key stays open. The oversized case exceeds maxFileSize by the length of goodFile. The texts
// with NUL bytes give their length, 36 and 12, because a std::string made from a bare literal
// would end at the first NUL.
const DamagedCase damagedCases[] = {
    {"cut short in the middle of a line", [](auto& f) { writeText(f, goodFile.substr(0, goodFile.size() - 4)); }},
    {"cut short inside the header", [](auto& f) { writeText(f, "touchline-sett"); }},
    {"a line of a megabyte", [](auto& f) { writeText(f, goodFile + "s \"message\" \"" + std::string(1 << 20, 'x')); }},
    {"larger than any store", [](auto& f) { writeText(f, goodFile + std::string(SettingsStore::maxFileSize, '\n')); }},
    {"NUL bytes", [](auto& f) { writeText(f, std::string("touchline-settings 1\ni \"is\0Music\" 1\n", 36)); }},
    // Any bytes inside quotes come back as they were; a file an editor saved as UTF-16 does not.
    {"saved as UTF-16", [](auto& f) { writeText(f, std::string("\xff\xfet\0o\0u\0c\0h\0", 12)); }},
    {"an empty folder", [](auto& f) { std::filesystem::create_directory(f); }},
    {"a FIFO", [](auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
    {"a link to /dev/zero", [](auto& f) { std::filesystem::create_symlink("/dev/zero", f); }},
    {"a link to /dev/urandom", [](auto& f) { std::filesystem::create_symlink("/dev/urandom", f); }},
    {"a link to a good file", [](auto& f) {
         // The target holds valid settings, yet the test expects the default: a link counts as
         // damage whatever it points to.
         writeText(f.parent_path() / "elsewhere.txt", goodFile);
         std::filesystem::create_symlink(f.parent_path() / "elsewhere.txt", f);
     }},
    {"a dangling link", [](auto& f) { std::filesystem::create_symlink(f.parent_path() / "nowhere", f); }},
};

}  // namespace

class DamagedStoreTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    std::filesystem::path settingsFile() const { return folder.path() / SettingsStore::fileName; }
    // The number is 1 because gtest builds a new fixture for each case and nothing was set aside
    // in its folder before.
    std::filesystem::path setAside() const { return folder.path() / "settings.txt.damaged-1"; }

    TempFolder folder;
    LogCapture log;
};

// Whatever lies where the settings belong, the game starts at once from the defaults, says so,
// keeps what was there beside it, and saves afresh.
TEST_P(DamagedStoreTest, StartsFromDefaultsAndSetsTheDamageAside) {
    GetParam().damage(settingsFile());
    // Must be taken before the store opens, which moves the item away. symlink_status describes a
    // link itself; status would report the device behind /dev/zero, or nothing at all for the
    // dangling link.
    std::filesystem::file_status before = std::filesystem::symlink_status(settingsFile());

    // A plain open of the FIFO would wait for a writer, and reading /dev/zero to its end would not
    // finish, so it is part of the test that this line returns.
    SettingsStore store(folder.path());
    EXPECT_EQ(store.getInt("isMusicOn", 1), 1);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(log.at(LogLevel::Warning).size(), 1u) << GetParam().what;
    EXPECT_NE(log.at(LogLevel::Warning)[0].text.find("set aside"), std::string::npos);
    EXPECT_EQ(std::filesystem::symlink_status(setAside()).type(), before.type()) << "the very thing, not a copy";

    store.setInt("isMusicOn", 0);
    ASSERT_TRUE(store.save());
    // Looks at the path without following links, so a save written through a link to some other
    // file would fail here.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(settingsFile())));
    // A second store has to read the file, and with a default of 1 the 0 can come from nowhere
    // else.
    EXPECT_EQ(SettingsStore(folder.path()).getInt("isMusicOn", 1), 0);
}

INSTANTIATE_TEST_SUITE_P(WhatLiesThere, DamagedStoreTest, ::testing::ValuesIn(damagedCases),
                         [](const auto& info) {
                             std::string name;
                             // gtest does not take spaces or slashes in a test name: "a link to
                             // /dev/zero" becomes "alinktodevzero".
                             for (const char* c = info.param.what; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

class StoreOpeningTest : public ::testing::Test {
protected:
    TempFolder folder;
    LogCapture log;
};

// Root reads a file whatever its permissions, so this holds only for the player's own account.
TEST_F(StoreOpeningTest, AFileThatMayNotBeReadIsSetAside) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read any file";
    const auto file = folder.path() / SettingsStore::fileName;
    writeBytes(file, goodFile);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    SettingsStore store(folder.path());
    EXPECT_EQ(log.at(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(readBytes(folder.path() / "settings.txt.damaged-1").size(), 0u) << "still unreadable, but kept";
}

TEST_F(StoreOpeningTest, TemporaryFilesOfSavesCutShortAreRemovedAndNothingElse) {
    writeBytes(folder.path() / SettingsStore::fileName, goodFile);
    // Both names carry six letters or digits after "tmp-". Among the names below that must stay,
    // "short" has five and "other.txt" is not the settings file.
    for (const char* stale : {"settings.txt.tmp-a1B2c3", "settings.txt.tmp-zzzzzz"})
        writeBytes(folder.path() / stale, "touchline-settings 1\ni \"isMusicOn\" 1");
    for (const char* kept : {"settings.txt.tmp-short", "other.txt.tmp-a1B2c3", "settings.txt.damaged-1", "notes"})
        writeBytes(folder.path() / kept, "mine");

    SettingsStore store(folder.path());
    // The stale files say 1 and the settings file says 0, so this also shows that no leftover was
    // taken for the settings.
    EXPECT_EQ(store.getInt("isMusicOn", 1), 0);
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"notes", "other.txt.tmp-a1B2c3",
                                                                "settings.txt", "settings.txt.damaged-1",
                                                                "settings.txt.tmp-short"}));
    EXPECT_EQ(log.at(LogLevel::Info).size(), 2u);
}

// A data folder whose path is longer than the system allows holds no file at all: the
// player hears what is wrong with the folder, not of a damaged file.
TEST_F(StoreOpeningTest, ADataFolderTooLongToNameAFileSaysSo) {
    // The added name alone has PATH_MAX characters, so the path is too long wherever the temporary
    // folder lies.
    const auto tooLong = folder.path() / std::string(PATH_MAX, 'd');
    SettingsStore store(tooLong);
    ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
    const std::string said = log.at(LogLevel::Error)[0].text;
    EXPECT_NE(said.find("data folder"), std::string::npos) << said;
    EXPECT_NE(said.find("too long"), std::string::npos) << said;
    EXPECT_EQ(said.find("damaged"), std::string::npos) << said;
    EXPECT_EQ(log.at(LogLevel::Warning).size(), 0u);

    store.setInt("isMusicOn", 1);
    // The save fails, but the value set before it stays readable in memory.
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.getInt("isMusicOn"), 1);
}
