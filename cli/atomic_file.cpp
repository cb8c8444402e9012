#include "atomic_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace ubrr {
namespace {

// A new file beside `path` that no one else has opened: "wbx" fails when the
// name is taken, so the next number is tried.
std::FILE* OpenTemporaryBeside(const std::string& path, std::string& temporaryPath) {
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        temporaryPath = path + ".ubrr-tmp" + std::to_string(attempt);
        if (std::FILE* file = std::fopen(temporaryPath.c_str(), "wbx")) {
            return file;
        }
    }
    return nullptr;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view contents) {
    std::string temporaryPath;
    std::FILE* file = OpenTemporaryBeside(path, temporaryPath);
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code error;
    if (written && closed) {
        std::filesystem::rename(temporaryPath, path, error);
        if (!error) {
            return true;
        }
    }
    std::filesystem::remove(temporaryPath, error);
    return false;
}

} // namespace ubrr
