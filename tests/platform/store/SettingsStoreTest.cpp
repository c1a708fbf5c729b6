/*
 * Tests SettingsStore against a real folder: values live in memory, save writes them out, and a
 * new store on the same folder stands for the next run. The tests therefore often open a second
 * store, so that what they read comes from disk. The later ones make opening or saving fail, by
 * damage, by paths that are too long, by things in the way and by a cap on file size. They check
 * that old files survive, that values stay in memory and that the log says what happened.
 */
#include "StoreFixture.h"

#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <sys/resource.h>

using namespace platform;

class SettingsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path settingsFile() const { return folder.path() / SettingsStore::fileName; }
    // Numbers start at 1, so setAside(2) is "settings.txt.damaged-2" in the test's folder.
    std::filesystem::path setAside(int n) const {
        return folder.path() / (std::string(SettingsStore::fileName) + ".damaged-" + std::to_string(n));
    }
    // A plain text search, so it serves for a phrase such as "unchanged" as well as for a path.
    static bool mentions(const LogCapture::Line& line, const std::filesystem::path& path) {
        return line.text.find(path.string()) != std::string::npos;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(SettingsStoreTest, SavedValuesComeBackInTheNextRun) {
    const std::vector<std::pair<std::string, int>> ints{
        {"isMusicOn", 1}, {"match1score1", -1}, {"lowest", INT_MIN}, {"highest", INT_MAX}, {"zero", 0}};
    // Each pair tries something a simple format would lose: line ends, an equals sign, spaces at
    // the edges, letters beyond ASCII, an empty value, control characters and quotes.
    const std::vector<std::pair<std::string, std::string>> strings{
        {"message", "Congratulation!\nYou won the International Cup."},
        {"a=b", "x=y"},
        {"  spaced key ", "  spaced value  "},
        {"ключ", "Coupe du monde ⚽ Müller"},
        {"empty", ""},
        {"controls", "\r\n\t\x01\x7f\"\\"}};
    {
        // The first store is gone at the end of this block, so the next one has just the file to
        // go by.
        SettingsStore store(folder.path());
        for (const auto& [key, value] : ints) store.setInt(key, value);
        for (const auto& [key, value] : strings) store.setString(key, value);
        ASSERT_TRUE(store.save());
    }
    SettingsStore reopened(folder.path());
    // The defaults 12345 and "default" are not among the saved values, so a lost key cannot pass
    // for a found one.
    for (const auto& [key, value] : ints) EXPECT_EQ(reopened.getInt(key, 12345), value) << key;
    for (const auto& [key, value] : strings) EXPECT_EQ(reopened.getString(key, "default"), value) << key;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, MissingKeysAndKeysOfTheOtherTypeGiveTheDefault) {
    SettingsStore store(folder.path());
    store.setInt("matchNumber", 3);
    store.setString("message", "7");
    // Without a default argument a missing number reads as 0 and a missing string as empty.
    EXPECT_EQ(store.getInt("HasPendingCup"), 0);
    EXPECT_EQ(store.getInt("isMusicOn", 1), 1);
    EXPECT_EQ(store.getString("unknown"), "");
    EXPECT_EQ(store.getString("matchNumber", "none"), "none");
    // The text "7" is not turned into a number: an entry of the other type counts as missing for
    // the getter, although hasKey still finds it.
    EXPECT_EQ(store.getInt("message", -4), -4);
    EXPECT_TRUE(store.hasKey("matchNumber"));
    EXPECT_TRUE(store.hasKey("message"));
    EXPECT_FALSE(store.hasKey("HasPendingCup"));

    store.setString("matchNumber", "now text");  // a write replaces the type as well
    EXPECT_EQ(store.getInt("matchNumber", 9), 9);
    EXPECT_EQ(store.getString("matchNumber"), "now text");
}

TEST_F(SettingsStoreTest, WritesAndDeletesAfterTheLastSaveAreLostOnTheNextRun) {
    {
        SettingsStore store(folder.path());
        store.setInt("isSFXOn", 1);
        store.setInt("lost", 0);
        ASSERT_TRUE(store.save());
        // From here on nothing is saved. The store then goes out of scope, and the checks below
        // show that its destructor does not write these changes either.
        store.setInt("isSFXOn", 0);
        store.setInt("matchNumber", 4);
        store.deleteKey("lost");
    }
    SettingsStore reopened(folder.path());
    // The default -1 differs from the saved 1 and from the later 0, so each possible outcome gives
    // its own number.
    EXPECT_EQ(reopened.getInt("isSFXOn", -1), 1);
    EXPECT_EQ(reopened.getInt("lost", -1), 0);
    EXPECT_FALSE(reopened.hasKey("matchNumber"));
}

TEST_F(SettingsStoreTest, SavedDeletesStayDeleted) {
    {
        SettingsStore store(folder.path());
        store.setInt("jtsounds", 1);
        store.setInt("isMusicOn", 1);
        store.setString("message", "x");
        ASSERT_TRUE(store.save());
        store.deleteKey("jtsounds");
        // Deleting a key that does not exist has no effect, and the save after it still succeeds.
        store.deleteKey("never there");
        ASSERT_TRUE(store.save());
    }
    {
        SettingsStore store(folder.path());
        EXPECT_FALSE(store.hasKey("jtsounds"));
        EXPECT_TRUE(store.hasKey("isMusicOn"));
        store.deleteAll();
        // The delete shows in memory at once, before any save.
        EXPECT_FALSE(store.hasKey("message"));
        ASSERT_TRUE(store.save());
    }
    SettingsStore reopened(folder.path());
    EXPECT_FALSE(reopened.hasKey("isMusicOn"));
    EXPECT_FALSE(reopened.hasKey("message"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, AFirstRunIsQuietAndTheFirstSaveMakesTheFolders) {
    // Two levels that do not exist yet, so the save has to create the parent folder as well.
    const auto nested = folder.path() / "share" / "touchline-cup";
    SettingsStore store(nested);
    EXPECT_FALSE(store.hasKey("isMusicOn"));
    // Opening and asking must leave the disk untouched; the folders appear with the save.
    EXPECT_FALSE(std::filesystem::exists(nested));
    store.setInt("isMusicOn", 1);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(namesIn(nested), std::vector<std::string>{"settings.txt"});
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideWithAWarningAndTheGameStartsFromDefaults) {
    const std::string damaged = "touchline-settings 1\ni \"isMusicOn\" 0\ni \"matchNumber\" 3x\n";
    writeBytes(settingsFile(), damaged);

    SettingsStore store(folder.path());
    EXPECT_EQ(store.getInt("isMusicOn", 1), 1);
    EXPECT_FALSE(store.hasKey("matchNumber"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(mentions(log.lines()[0], settingsFile())) << log.lines()[0].text;
    EXPECT_TRUE(mentions(log.lines()[0], setAside(1))) << log.lines()[0].text;
    EXPECT_NE(log.lines()[0].text.find("line 3"), std::string::npos) << log.lines()[0].text;
    EXPECT_EQ(readBytes(setAside(1)), damaged);
    // The damaged file was moved, not copied, so its old place stays empty until the next save.
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));

    store.setInt("isMusicOn", 0);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(folder.path()).getInt("isMusicOn", 1), 0);
    // Saving again must leave the set-aside file as it was.
    EXPECT_EQ(readBytes(setAside(1)), damaged);
}

TEST_F(SettingsStoreTest, EarlierSetAsideFilesAreNeverOverwritten) {
    // With 1 and 2 taken, the garbage has to go to the next free number, 3.
    writeBytes(setAside(1), "first");
    writeBytes(setAside(2), "second");
    writeBytes(settingsFile(), "garbage\n");

    SettingsStore store(folder.path());
    EXPECT_EQ(readBytes(setAside(1)), "first");
    EXPECT_EQ(readBytes(setAside(2)), "second");
    EXPECT_EQ(readBytes(setAside(3)), "garbage\n");
    ASSERT_EQ(log.at(LogLevel::Warning).size(), 1u);
    EXPECT_TRUE(mentions(log.at(LogLevel::Warning)[0], setAside(3)));
}

TEST_F(SettingsStoreTest, AnUnreadableSettingsPathIsSetAsideWithWhatItHeld) {
    // A folder cannot be read as settings. Setting it aside has to carry its contents along, which
    // the file inside it shows.
    std::filesystem::create_directory(settingsFile());
    writeBytes(settingsFile() / "keep.me", "mine");

    SettingsStore store(folder.path());
    EXPECT_EQ(log.at(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(readBytes(setAside(1) / "keep.me"), "mine");
    store.setInt("isSFXOn", 1);
    EXPECT_TRUE(store.save());
}

// A damaged file that cannot be renamed must not be saved over. The rename is made to fail
// with a name too long for the system: the set-aside name is longer than the file's own.
TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeSetAsideIsLeftAloneAndNotSavedOver) {
    // PATH_MAX counts the closing NUL. Where it is 4096 the file's path has 4091 characters and
    // fits, while the ten of ".damaged-1" bring it to 4101.
    const std::size_t settingsPathLength = PATH_MAX - 5;  // fits; ".damaged-1" added does not
    // The 1 is for the separator between folder and file name.
    const std::size_t folderLength = settingsPathLength - 1 - SettingsStore::fileName.size();
    auto deep = folder.path();
    while (deep.string().size() < folderLength) {
        // Takes off the separator that /= adds. The loop runs while at least one character is
        // wanting, so this unsigned difference cannot wrap below zero. Names stop at 200
        // characters because common file systems allow 255 bytes for one name.
        std::size_t room = folderLength - deep.string().size() - 1;
        deep /= std::string(std::min<std::size_t>(room, 200), 'd');
    }
    // Stops the test here if the temporary folder's own path is already too long for the length to
    // come out exactly.
    ASSERT_EQ(deep.string().size(), folderLength);
    std::filesystem::create_directories(deep);
    const auto file = deep / SettingsStore::fileName;
    writeBytes(file, "not settings\n");

    SettingsStore store(deep);
    ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(mentions(log.at(LogLevel::Error)[0], file));
    store.setInt("isMusicOn", 1);
    // The store remembers that the damaged file is still in place and refuses to save, with a
    // second Error that gives the reason.
    EXPECT_FALSE(store.save());
    ASSERT_EQ(log.at(LogLevel::Error).size(), 2u);
    EXPECT_NE(log.at(LogLevel::Error)[1].text.find("could not be set aside"), std::string::npos);
    EXPECT_EQ(readBytes(file), "not settings\n");
}

TEST_F(SettingsStoreTest, ASaveIntoAFolderThatCannotExistFailsWithAnError) {
    // A regular file stands where the parent folder would have to be, so the folder cannot be
    // made, not even by root.
    const auto blocker = folder.path() / "blocker";
    writeBytes(blocker, "a file where the folder should be");
    SettingsStore store(blocker / "touchline-cup");
    store.setInt("isMusicOn", 1);

    EXPECT_FALSE(store.save());
    // One Error in all: opening a store on a folder that does not exist is not reported as one,
    // just the failed save.
    ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(mentions(log.at(LogLevel::Error)[0], blocker / "touchline-cup" / SettingsStore::fileName));
    EXPECT_FALSE(mentions(log.at(LogLevel::Error)[0], "unchanged")) << "there is no file there";
    EXPECT_EQ(readBytes(blocker), "a file where the folder should be");
    EXPECT_EQ(store.getInt("isMusicOn"), 1);
}

namespace {
// Caps the size of files this process may write, as a full disk would; unlike folder
// permissions this holds for root too. The signal the cap raises is ignored so that the
// write fails with EFBIG instead of ending the test.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit capped = previous_;
        // Lowers the soft limit and leaves the hard one, so the destructor may raise it again
        // without special rights.
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // A copy would put the limit and the handler back a second time, perhaps in the middle of
    // another cap.
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    // Lifts the limit before the old handler returns, so that a write in between cannot raise the
    // signal under its default action, which ends the process.
    ~FileSizeCap() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};
}  // namespace

TEST_F(SettingsStoreTest, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndKeepsTheValues) {
    SettingsStore store(folder.path());
    store.setInt("matchNumber", 2);
    ASSERT_TRUE(store.save());
    // Taken after the first save, as the exact bytes that must survive the failed one.
    const std::string before = readBytes(settingsFile());

    const std::string longMessage(20000, 'm');
    store.setString("message", longMessage);
    store.setInt("matchNumber", 3);
    {
        // The old file has 39 bytes, so the cap is 139: the new text with its 20000 letters starts
        // to be written and breaks off. The cap holds for the whole process, so the block ends
        // right after the save.
        FileSizeCap cap(before.size() + 100);
        EXPECT_FALSE(store.save());
    }
    ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(mentions(log.at(LogLevel::Error)[0], "the file there is unchanged"));
    EXPECT_EQ(readBytes(settingsFile()), before);
    // The unfinished temporary file must be gone as well.
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.txt"});
    // The disk still says 2 while the open store already holds 3.
    EXPECT_EQ(SettingsStore(folder.path()).getInt("matchNumber"), 2);

    ASSERT_TRUE(store.save());  // nothing was lost in memory
    SettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.getString("message"), longMessage);
    EXPECT_EQ(reopened.getInt("matchNumber"), 3);
}

TEST_F(SettingsStoreTest, ARenameThatFailsLeavesNoTemporaryFileBehind) {
    SettingsStore store(folder.path());
    // Made after the store was opened; otherwise opening would have set the folder aside and the
    // save would succeed.
    std::filesystem::create_directories(settingsFile() / "in the way");  // a rename cannot replace it
    store.setInt("isMusicOn", 1);

    EXPECT_FALSE(store.save());
    ASSERT_EQ(log.at(LogLevel::Error).size(), 1u);
    EXPECT_FALSE(mentions(log.at(LogLevel::Error)[0], "unchanged")) << "a folder is in the way, not settings";
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"settings.txt"});
    // The failed save must not have cleared the folder out of its way either.
    EXPECT_TRUE(std::filesystem::is_directory(settingsFile() / "in the way"));
}
