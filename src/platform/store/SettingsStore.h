#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/store/SettingsFormat.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The player's settings between runs: integers and strings by key. The file is read once,
// when the store opens; writes stay in memory until save(), so an unsaved write is gone
// on the next run. The app opens one store on the data folder (DataFolder) and adds it to
// the engine, where the game finds it with engine().system<SettingsStore>(); tests simply
// open a store on a folder of their own.
//
// A missing file is a first run. A file that cannot be read or is damaged is set aside
// beside itself as settings.txt.damaged-N (never over an earlier one) with a warning, and
// the store starts empty: the player gets the defaults and loses nothing. Only a regular file
// up to maxFileSize is read; a link, a FIFO, a device or a folder in its place is set aside
// the same way. Temporary files that saves cut short left behind are removed on opening.
class SettingsStore : public EngineSystem {
public:
    static constexpr std::string_view fileName = "settings.txt";
    // A few dozen keys make a real store; anything near this size is not one.
    static constexpr std::size_t maxFileSize = 1 << 20;

    explicit SettingsStore(std::filesystem::path folder);

    // The stored integer, or the default when the key is missing or holds a string.
    int getInt(std::string_view key, int defaultValue = 0) const;
    // The stored string, or the default when the key is missing or holds an integer.
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    bool hasKey(std::string_view key) const;

    // A write replaces whatever the key held, whatever its type.
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Persists every key, all or nothing. False, with an error in the log, when the file
    // cannot be written; the file on disk is then as it was and the values stay in memory.
    bool save();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path filePath() const { return folder_ / fileName; }

private:
    void removeStaleTemporaryFiles() const;
    void load();
    void setAside(std::string_view problem);
    bool moveDamagedFileAside(std::filesystem::path& setAsidePath, std::string& failure) const;
    std::filesystem::path freeSetAsidePath() const;
    void set(std::string_view key, SettingValue value);
    template <class T>
    const T* find(std::string_view key) const;

    std::filesystem::path folder_;
    Settings settings_;
    // A damaged file that could not be moved aside; saving over it would lose it.
    bool damagedFileInPlace_ = false;
};

}  // namespace platform
