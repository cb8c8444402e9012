#include "atomic_file.h"
#include "system_error_text.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace ubrr {
namespace {

// The kernel's own limit on the symbolic links one path may pass through.
constexpr int kLinksFollowed = 40;

using Failure = std::optional<std::string>;

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        contents.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return true;
}

// The open file is closed in any case; the first error wins.
Failure WriteAndClose(int file, std::string_view contents) {
    int error = WriteAll(file, contents) ? 0 : errno;
    if (::close(file) != 0 && error == 0) {
        error = errno;
    }
    return error == 0 ? Failure() : SystemErrorText(error);
}

Failure WriteStraightThrough(const std::string& path, std::string_view contents) {
    // Neither created nor truncated: a device or a FIFO has no contents to
    // drop, and a file reached through /proc is one the caller opened.
    const int file = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (file < 0) {
        return SystemErrorText(errno);
    }
    // Such a file (ubrr -o /dev/stdout >>log) gets the text at its end, as
    // its opener's own writes would.
    struct stat info {};
    if (::fstat(file, &info) == 0 && S_ISREG(info.st_mode)) {
        ::lseek(file, 0, SEEK_END);
    }
    return WriteAndClose(file, contents);
}

// A new file beside `path` that no one else has opened: O_EXCL fails when
// the name is taken, so the next number is tried.
int OpenTemporaryBeside(const std::string& path, std::string& temporaryPath) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporaryPath = path + ".ubrr-tmp" + std::to_string(attempt);
        const int file =
            ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return -1;
}

Failure ReplaceWhole(const std::string& path, std::string_view contents) {
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    std::string temporaryPath;
    const int file = OpenTemporaryBeside(path, temporaryPath);
    if (file < 0) {
        return SystemErrorText(errno);
    }
    // The new file takes the old one's permissions, not the umask's.
    Failure failure;
    if (exists && ::fchmod(file, existing.st_mode & 07777) != 0) {
        failure = SystemErrorText(errno);
        ::close(file);
    } else {
        failure = WriteAndClose(file, contents);
    }
    if (!failure && ::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        failure = SystemErrorText(errno);
    }
    if (failure) {
        ::unlink(temporaryPath.c_str());
    }
    return failure;
}

// A link in /proc names a file the program has open (/dev/stdout leads to
// /proc/self/fd/1), not a place in a folder to put a new file beside.
bool InProcFileSystem(const std::filesystem::path& link) {
    const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
    struct statfs system {};
    return ::statfs(folder.c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

} // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view contents) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return WriteStraightThrough(path, contents);
    }
    // A regular file or none: replaced where the links lead, the links stay.
    std::filesystem::path target = path;
    for (int links = 0;; ++links) {
        struct stat entry {};
        if (::lstat(target.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            return ReplaceWhole(target.string(), contents);
        }
        if (links == kLinksFollowed) {
            return SystemErrorText(ELOOP);
        }
        if (InProcFileSystem(target)) {
            return WriteStraightThrough(path, contents);
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error) {
            return SystemErrorText(error.value());
        }
        // A relative link is relative to its own folder; an absolute one
        // replaces the path.
        target = target.parent_path() / next;
    }
}

} // namespace ubrr
