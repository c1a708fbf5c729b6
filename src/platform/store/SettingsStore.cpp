/*
 * Keeps integers and strings in memory by key and carries them to and from one text file.
 * Construction clears leftover temporary files, then loads; a file that cannot be read or parsed
 * is renamed out of the way and the map stays empty. Getters and setters touch only the map, and
 * save() writes all of it at once. damagedFileInPlace_ ties the two ends together: set when that
 * renaming fails, it makes later saves refuse.
 */
#include "platform/store/SettingsStore.h"

#include "platform/core/Log.h"
#include "platform/store/SafeFile.h"

#include <system_error>
#include <utility>

namespace platform {

SettingsStore::SettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    removeStaleTemporaryFiles();
    load();
}

// Null stands both for a missing key and for a value of the other type, so the getters fall back
// to their default in either case. The pointer leads into settings_ and holds only until that
// entry is changed or erased.
template <class T>
const T* SettingsStore::find(std::string_view key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int defaultValue) const {
    const int* value = find<int>(key);
    return value ? *value : defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool SettingsStore::hasKey(std::string_view key) const { return settings_.find(key) != settings_.end(); }

void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }

void SettingsStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void SettingsStore::deleteKey(std::string_view key) {
    if (auto it = settings_.find(key); it != settings_.end()) settings_.erase(it);
}

void SettingsStore::deleteAll() { settings_.clear(); }

bool SettingsStore::save() {
    // Only setAside() writes this flag, and only during construction, so once set it blocks saving
    // for as long as this store lives.
    if (damagedFileInPlace_) {
        Log::error("settings not saved: the damaged file " + filePath().string() +
                   " could not be set aside, and saving would overwrite it");
        return false;
    }
    std::string failure;
    if (SafeFile::replace(filePath(), SettingsFormat::write(settings_), failure)) return true;
    // The old settings are never touched by a failed save; say so only when there are some.
    std::error_code error;
    const bool oldFileThere = std::filesystem::is_regular_file(filePath(), error);
    Log::error("settings not saved to " + filePath().string() + " (" + failure + ")" +
               (oldFileThere ? "; the file there is unchanged" : ""));
    return false;
}

void SettingsStore::load() {
    std::string text;
    std::string failure;
    switch (SafeFile::read(filePath(), maxFileSize, text, failure)) {
        case SafeFile::ReadOutcome::Missing: return;  // first run
        // Nothing is set aside here and damagedFileInPlace_ stays false, so a later save() still
        // tries to write.
        case SafeFile::ReadOutcome::Unreachable:
            Log::error("settings cannot be kept in the data folder " + folder_.string() + " (" + failure +
                       "); the game starts from defaults");
            return;
        case SafeFile::ReadOutcome::Failed: setAside(failure); return;
        case SafeFile::ReadOutcome::Read: break;
    }
    std::string problem;
    // The map is replaced only when the whole text parsed; a damaged file never leaves part of its
    // entries behind.
    if (auto loaded = SettingsFormat::read(text, problem)) {
        settings_ = std::move(*loaded);
    } else {
        setAside(problem);
    }
}

// A save writes a temporary file beside the store and renames it into place; a save cut
// short by a kill leaves the temporary file behind. This process is the store's only
// writer, so every such file is left over from an earlier run.
void SettingsStore::removeStaleTemporaryFiles() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder_, error);
    if (error) return;  // no folder yet, or none to clean
    for (const std::filesystem::directory_entry& entry : entries) {
        if (!SafeFile::isTemporaryOf(entry.path(), filePath())) continue;
        std::error_code removal;
        if (std::filesystem::remove(entry.path(), removal))
            Log::info("removed " + entry.path().string() + ", left by a save that was cut short");
    }
}

void SettingsStore::setAside(std::string_view problem) {
    const std::string file = filePath().string();
    std::filesystem::path setAsidePath;
    std::string failure;
    damagedFileInPlace_ = !moveDamagedFileAside(setAsidePath, failure);
    if (damagedFileInPlace_) {
        Log::error("settings file " + file + " is damaged (" + std::string(problem) + ") and cannot be set aside as " +
                   setAsidePath.string() + " (" + failure + "); it stays in place and the game starts from defaults");
    } else {
        Log::warning("settings file " + file + " is damaged (" + std::string(problem) + "); set aside as " +
                     setAsidePath.string() + "; the game starts from defaults");
    }
}

bool SettingsStore::moveDamagedFileAside(std::filesystem::path& setAsidePath, std::string& failure) const {
    // Filled in before the rename, so setAside() can name the target in its log line even when the
    // move fails.
    setAsidePath = freeSetAsidePath();
    std::error_code error;
    std::filesystem::rename(filePath(), setAsidePath, error);
    if (error) failure = error.message();
    return !error;
}

// Counts up from 1 to the first unused name: with damaged-1 and damaged-2 present it gives
// settings.txt.damaged-3. The name has to be unused because a POSIX rename silently replaces an
// existing file.
std::filesystem::path SettingsStore::freeSetAsidePath() const {
    const std::string stem = std::string(fileName) + ".damaged-";
    for (int n = 1;; ++n) {
        auto candidate = folder_ / (stem + std::to_string(n));
        std::error_code error;
        // symlink_status looks at a link itself, so even a dangling link counts as taken. A failed
        // lookup counts as not existing, which ends the loop and leaves the rename to report the
        // trouble.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, error))) return candidate;
    }
}

void SettingsStore::set(std::string_view key, SettingValue value) {
    if (auto it = settings_.find(key); it != settings_.end()) {
        it->second = std::move(value);
    } else {
        settings_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace platform
