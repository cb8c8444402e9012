#include "atomic_file.h"
#include "signal_safe_temporary_posix.h"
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

// The permissions open(..., 0666) would give a new file; mkostemp gives 0600.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

Failure ReplaceWhole(const std::filesystem::path& path, std::string_view contents) {
    struct stat existing {};
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    // In the target's own folder, so that the rename is atomic; under a short
    // name of its own, so that any name the folder takes for the target does.
    SignalSafeTemporary temporary(path.has_parent_path() ? path.parent_path().string() : ".");
    const int file = temporary.descriptor();
    if (file < 0) {
        return SystemErrorText(temporary.error());
    }
    // A replaced file keeps its permissions; a new one gets the umask's.
    Failure failure;
    if (::fchmod(file, exists ? existing.st_mode & 07777 : NewFileMode()) != 0) {
        failure = SystemErrorText(errno);
        ::close(file);
    } else {
        failure = WriteAndClose(file, contents);
    }
    if (!failure) {
        if (const int error = temporary.renameTo(path.string())) {
            failure = SystemErrorText(error);
        }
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
            return ReplaceWhole(target, contents);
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
