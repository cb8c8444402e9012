#include "signal_safe_temporary_posix.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace ubrr {
namespace {

constexpr std::array<int, 4> kEndingSignals{SIGTERM, SIGINT, SIGHUP, SIGXFSZ};

// What the handler reads, changed only while the ending signals are blocked.
char gPath[PATH_MAX];
volatile std::sig_atomic_t gExists = 0;
std::array<struct sigaction, kEndingSignals.size()> gPrevious{};
std::array<bool, kEndingSignals.size()> gCaught{};

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kEndingSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

void RemoveAndEnd(int signal) {
    if (gExists != 0) {
        ::unlink(gPath);
    }
    // SA_RESETHAND has put the default action back and the signal is not
    // blocked here, so it ends the program now, with the signal's status.
    ::raise(signal);
}

// Only a signal left at its default action is caught: one the program
// ignores would not have ended it.
void CatchEndingSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        ::sigaction(kEndingSignals[i], nullptr, &gPrevious[i]);
        gCaught[i] =
            (gPrevious[i].sa_flags & SA_SIGINFO) == 0 && gPrevious[i].sa_handler == SIG_DFL;
        if (gCaught[i]) {
            struct sigaction action {};
            action.sa_handler = RemoveAndEnd;
            action.sa_mask = EndingSignals();
            sigdelset(&action.sa_mask, kEndingSignals[i]);
            action.sa_flags = SA_RESETHAND | SA_NODEFER;
            ::sigaction(kEndingSignals[i], &action, nullptr);
        }
    }
}

void RestoreEndingSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (gCaught[i]) {
            ::sigaction(kEndingSignals[i], &gPrevious[i], nullptr);
        }
    }
}

// The ending signals wait while the handler's state changes; one that came
// meanwhile acts when they are unblocked.
class EndingSignalsBlocked {
  public:
    EndingSignalsBlocked() {
        const sigset_t ending = EndingSignals();
        ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
    }
    ~EndingSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
    EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

  private:
    sigset_t before_{};
};

} // namespace

SignalSafeTemporary::SignalSafeTemporary(const std::string& folder) {
    const std::string name = folder + "/.ubrr-XXXXXX";
    if (name.size() >= sizeof gPath) {
        error_ = ENAMETOOLONG;
        finished_ = true;
        return;
    }
    const EndingSignalsBlocked blocked;
    CatchEndingSignals();
    std::memcpy(gPath, name.c_str(), name.size() + 1);
    descriptor_ = ::mkostemp(gPath, O_CLOEXEC);
    if (descriptor_ < 0) {
        error_ = errno;
        RestoreEndingSignals();
        finished_ = true;
        return;
    }
    gExists = 1;
}

SignalSafeTemporary::~SignalSafeTemporary() {
    finish(nullptr);
}

int SignalSafeTemporary::renameTo(const std::string& target) {
    return finish(target.c_str());
}

int SignalSafeTemporary::finish(const char* target) {
    if (finished_) {
        return 0;
    }
    const EndingSignalsBlocked blocked;
    int error = 0;
    if (target != nullptr && ::rename(gPath, target) != 0) {
        error = errno;
    }
    if (target == nullptr || error != 0) {
        ::unlink(gPath);
    }
    gExists = 0;
    RestoreEndingSignals();
    finished_ = true;
    return error;
}

} // namespace ubrr
