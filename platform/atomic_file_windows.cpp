#include "atomic_file.h"
#include "system_error_text.h"
#include "wide_text_windows.h"

#include <algorithm>
#include <string_view>
#include <windows.h>

// After windows.h, whose types it needs.
#include <bcrypt.h>

namespace ubrr {
namespace {

using Failure = std::optional<std::string>;

Failure FailureOf(DWORD error) {
    return SystemErrorText(static_cast<int>(error));
}

bool WriteAll(HANDLE file, std::string_view contents) {
    constexpr std::size_t kLargestWrite = 1U << 30;
    while (!contents.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(contents.size(), kLargestWrite));
        if (!::WriteFile(file, contents.data(), size, &written, nullptr)) {
            return false;
        }
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

// The handle is closed in any case; the first error wins.
Failure WriteAndClose(HANDLE file, std::string_view contents) {
    DWORD error = WriteAll(file, contents) ? ERROR_SUCCESS : ::GetLastError();
    if (!::CloseHandle(file) && error == ERROR_SUCCESS) {
        error = ::GetLastError();
    }
    return error == ERROR_SUCCESS ? Failure() : FailureOf(error);
}

// The folder part of `path`, up to and with its last separator ("" for a
// bare name): the temporary goes there so that the move stays in one folder.
std::wstring FolderOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

// A new file ".ubrr-XXXXXX" in the folder of `path` that no one else has
// opened: CREATE_NEW fails when the name is taken, even by a link, and a
// random name keeps leftovers of other runs from taking them all.
HANDLE CreateTemporaryBeside(const std::wstring& path, std::wstring& temporaryPath) {
    constexpr int kAttempts = 100;
    constexpr std::wstring_view kLetters = L"0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        unsigned char random[6];
        if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, random, sizeof random,
                                              BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            ::SetLastError(ERROR_GEN_FAILURE);
            return INVALID_HANDLE_VALUE;
        }
        temporaryPath = FolderOf(path) + L".ubrr-";
        for (const unsigned char byte : random) {
            temporaryPath += kLetters[byte % kLetters.size()];
        }
        const HANDLE file = ::CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

Failure ReplaceWhole(const std::wstring& path, std::string_view contents) {
    std::wstring temporaryPath;
    const HANDLE file = CreateTemporaryBeside(path, temporaryPath);
    if (file == INVALID_HANDLE_VALUE) {
        return FailureOf(::GetLastError());
    }
    Failure failure = WriteAndClose(file, contents);
    if (!failure &&
        !::MoveFileExW(temporaryPath.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        failure = FailureOf(::GetLastError());
    }
    if (failure) {
        ::DeleteFileW(temporaryPath.c_str());
    }
    return failure;
}

} // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view contents) {
    // Wide names: the narrow calls would read the UTF-8 path in the ANSI code
    // page ("zażółć.h" as "zaĹĽĂłĹ‚Ä‡.h").
    const std::wstring widePath = WideFromUtf8(path);
    // Opening changes nothing yet; it tells a file on a disk from a device
    // (CON, NUL) or a pipe. What cannot be opened, missing or not, is left
    // to the replacement, which gives its own reason.
    const HANDLE existing =
        ::CreateFileW(widePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing != INVALID_HANDLE_VALUE) {
        if (::GetFileType(existing) != FILE_TYPE_DISK) {
            return WriteAndClose(existing, contents);
        }
        ::CloseHandle(existing);
    }
    return ReplaceWhole(widePath, contents);
}

} // namespace ubrr
