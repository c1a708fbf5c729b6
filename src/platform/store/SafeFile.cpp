#include "platform/store/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view temporarySuffix = ".tmp-";
// mkostemp replaces the six X of the template.
constexpr std::size_t temporaryUniqueLength = 6;

std::string describe(std::string_view action, const std::filesystem::path& path, int error) {
    return std::string(action) + " " + path.string() + ": " + std::strerror(error);
}

// Reads to the end, but never more than one byte past maxBytes: a file that grows while it
// is read cannot make the read go on without end.
bool readAll(int fd, std::size_t maxBytes, std::string& contents) {
    char buffer[4096];
    while (contents.size() <= maxBytes) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

std::string whyNotARegularFile(const std::filesystem::path& file, const struct stat& info, std::size_t maxBytes) {
    if (!S_ISREG(info.st_mode)) return file.string() + " is not a regular file";
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        return file.string() + " is " + std::to_string(info.st_size) + " bytes, more than the " +
               std::to_string(maxBytes) + " such a file can hold";
    return {};
}

std::string describeOpenFailure(const std::filesystem::path& file, int error) {
    // O_NOFOLLOW reports a link in the file's place as ELOOP.
    if (error == ELOOP) return file.string() + " is a symbolic link, not a file";
    return describe("cannot open", file, error);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ensureFolder(const std::filesystem::path& folder, std::string& failure) {
    if (folder.empty()) return true;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) failure = "cannot create the folder " + folder.string() + ": " + error.message();
    return !error;
}

// Writes, flushes and closes the temporary file; nothing is buffered in user space, so the
// fsync is the whole flush. close() is checked too: some file systems report a failed
// write only there.
bool fillTemporary(int fd, const std::filesystem::path& temporary, std::string_view contents, std::string& failure) {
    bool written = writeAll(fd, contents) && ::fsync(fd) == 0;
    int writeError = errno;
    bool closed = ::close(fd) == 0;
    if (!written) failure = describe("cannot write", temporary, writeError);
    else if (!closed) failure = describe("cannot write", temporary, errno);
    return written && closed;
}

// Makes the rename itself survive a power cut. Best effort: the new file is already in
// place, so a folder that cannot be synced does not fail the save.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SafeFile::ReadOutcome SafeFile::read(const std::filesystem::path& file, std::size_t maxBytes, std::string& contents,
                                     std::string& failure) {
    contents.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return ReadOutcome::Missing;
    if (fd < 0 && errno == ENAMETOOLONG) {
        failure = describe("cannot open", file, errno);
        return ReadOutcome::Unreachable;
    }
    if (fd < 0) {
        failure = describeOpenFailure(file, errno);
        return ReadOutcome::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        failure = describe("cannot read", file, errno);
    else
        failure = whyNotARegularFile(file, info, maxBytes);
    if (failure.empty() && !readAll(fd, maxBytes, contents)) failure = describe("cannot read", file, errno);
    if (failure.empty() && contents.size() > maxBytes) failure = file.string() + " grew past its size limit while it was read";
    ::close(fd);
    if (!failure.empty()) contents.clear();
    return failure.empty() ? ReadOutcome::Read : ReadOutcome::Failed;
}

bool SafeFile::replace(const std::filesystem::path& file, std::string_view contents, std::string& failure) {
    const auto folder = file.parent_path();
    if (!ensureFolder(folder, failure)) return false;
    std::string temporaryName = file.string() + std::string(temporarySuffix) + "XXXXXX";
    int fd = ::mkostemp(temporaryName.data(), O_CLOEXEC);
    if (fd < 0) {
        failure = describe("cannot create a temporary file beside", file, errno);
        return false;
    }
    const std::filesystem::path temporary(temporaryName);
    if (!fillTemporary(fd, temporary, contents, failure)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        failure = describe("cannot rename " + temporary.string() + " to", file, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool SafeFile::isTemporaryOf(const std::filesystem::path& candidate, const std::filesystem::path& file) {
    if (candidate.parent_path() != file.parent_path()) return false;
    const std::string name = candidate.filename().string();
    const std::string prefix = file.filename().string() + std::string(temporarySuffix);
    return name.size() == prefix.size() + temporaryUniqueLength && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace platform
