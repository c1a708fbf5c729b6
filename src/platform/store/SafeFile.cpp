#include "platform/store/SafeFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

std::string describe(std::string_view action, const std::filesystem::path& path, int error) {
    return std::string(action) + " " + path.string() + ": " + std::strerror(error);
}

bool readAll(int fd, std::string& contents) {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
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

SafeFile::ReadOutcome SafeFile::read(const std::filesystem::path& file, std::string& contents, std::string& failure) {
    contents.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return ReadOutcome::Missing;
    if (fd < 0) {
        failure = describe("cannot open", file, errno);
        return ReadOutcome::Failed;
    }
    bool complete = readAll(fd, contents);
    if (!complete) failure = describe("cannot read", file, errno);
    ::close(fd);
    return complete ? ReadOutcome::Read : ReadOutcome::Failed;
}

bool SafeFile::replace(const std::filesystem::path& file, std::string_view contents, std::string& failure) {
    const auto folder = file.parent_path();
    if (!ensureFolder(folder, failure)) return false;
    std::string temporaryName = file.string() + ".tmp-XXXXXX";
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

}  // namespace platform
