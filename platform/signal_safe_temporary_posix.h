#pragma once

#include <string>

namespace ubrr {

// A new, empty file ".ubrr-XXXXXX" in a folder, for a file to be written
// whole and renamed into place. While it exists, SIGTERM, SIGINT, SIGHUP and
// SIGXFSZ remove it before they end the program as they would have (a signal
// the program ignores, as under nohup, stays ignored), so an interrupted run
// leaves nothing behind. One exists at a time: the signal handler can only
// reach a name kept in static storage.
class SignalSafeTemporary {
  public:
    // Created exclusively (O_EXCL: never a file or link planted under its
    // name); descriptor() is -1 when it could not be, error() says why.
    explicit SignalSafeTemporary(const std::string& folder);
    // Removes the file unless it was renamed.
    ~SignalSafeTemporary();
    SignalSafeTemporary(const SignalSafeTemporary&) = delete;
    SignalSafeTemporary& operator=(const SignalSafeTemporary&) = delete;

    // Open for writing; the caller closes it.
    int descriptor() const { return descriptor_; }
    int error() const { return error_; }
    // Puts the file in place of `target`: 0, or the errno of the rename,
    // after which the file is removed.
    int renameTo(const std::string& target);

  private:
    int finish(const char* target);

    int descriptor_ = -1;
    int error_ = 0;
    bool finished_ = false;
};

} // namespace ubrr
