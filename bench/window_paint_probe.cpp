// Starts a program under an X server and reports how long it took from the
// exec to its first top-level window being mapped and painted all over, and
// the program's peak resident memory.
//
//   window_paint_probe PROGRAM [ARGUMENT...]
//   prints "<microseconds> <peak RSS in KiB> <CPU microseconds>" and exits 0,
//   or 1 on failure
//
// "Painted" is judged by the X server itself: the damage extension reports
// every rectangle drawn into the window, and the clock stops once their union
// covers the whole window. The window is then closed the way a window manager
// asks (WM_DELETE_WINDOW), so that the program ends normally; the peak RSS is
// the kernel's ru_maxrss of the child, the figure that `/usr/bin/time -f %M`
// prints, read without an extra process in the timed path. The CPU time is
// what the program's threads alive at the painted moment had run by then: on a
// busy machine it varies far less than the time on the clock.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kTimeout{30};

// A top-level window of the program and what has been drawn into it since it
// was mapped.
struct TopLevel {
    TopLevel() = default;
    TopLevel(const TopLevel&) = delete;
    TopLevel& operator=(const TopLevel&) = delete;
    ~TopLevel() { XDestroyRegion(painted); }

    Region painted = XCreateRegion();
    bool mapped = false;
};

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "window_paint_probe: %s\n", message);
    std::exit(1);
}

pid_t Launch(char* argv[]) {
    const pid_t child = fork();
    if (child < 0) {
        Fail("fork failed");
    }
    if (child == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return child;
}

bool HasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == child;
}

// False once the deadline has passed or the program has ended without a window.
bool WaitForEvent(Display* display, pid_t child, Clock::time_point deadline) {
    constexpr std::chrono::milliseconds kSlice{100};
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || HasEnded(child)) {
            return false;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, static_cast<int>(std::min(left, kSlice).count()));
    }
    return true;
}

// Blocks until a window of the program is mapped and fully painted; returns it.
Window WaitUntilPainted(Display* display, pid_t child, Clock::time_point deadline) {
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        Fail("the X server has no damage extension");
    }
    std::map<Window, TopLevel> windows;
    XEvent event;
    while (WaitForEvent(display, child, deadline)) {
        XNextEvent(display, &event);
        if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
            // Watched from its creation on, before the program can draw into it.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
            windows[event.xcreatewindow.window];
        } else if (event.type == MapNotify) {
            const auto found = windows.find(event.xmap.window);
            if (found != windows.end()) {
                found->second.mapped = true;
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            const auto found = windows.find(damage.drawable);
            if (found == windows.end() || !found->second.mapped) {
                continue;
            }
            XRectangle area = damage.area;
            XUnionRectWithRegion(&area, found->second.painted, found->second.painted);
            if (XRectInRegion(found->second.painted, 0, 0, damage.geometry.width,
                              damage.geometry.height) == RectangleIn) {
                return damage.drawable;
            }
        }
    }
    Fail("the program painted no window");
}

std::uint64_t CpuMicroseconds(pid_t child) {
    const std::string tasks = "/proc/" + std::to_string(child) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (directory == nullptr) {
        Fail("cannot read the program's threads");
    }
    std::uint64_t nanoseconds = 0;
    while (const dirent* entry = readdir(directory)) {
        std::ifstream schedstat(tasks + '/' + entry->d_name + "/schedstat");
        std::uint64_t running = 0;
        if (entry->d_name[0] != '.' && schedstat >> running) {
            nanoseconds += running;
        }
    }
    closedir(directory);
    return nanoseconds / 1000;
}

void RequestClose(Display* display, Window window) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &message);
    XFlush(display);
}

long PeakResidentKiB(pid_t child) {
    const auto deadline = Clock::now() + kTimeout;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            Fail("the program did not end after its window was closed");
        }
        usleep(1000);
    }
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        Fail("cannot open the X display");
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = Clock::now();
    const pid_t child = Launch(argv + 1);
    const Window window = WaitUntilPainted(display, child, start + kTimeout);
    const auto painted = Clock::now();
    const std::uint64_t cpuMicros = CpuMicroseconds(child);

    RequestClose(display, window);
    const long peakKiB = PeakResidentKiB(child);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(painted - start);
    std::printf("%lld %ld %llu\n", static_cast<long long>(micros.count()), peakKiB,
                static_cast<unsigned long long>(cpuMicros));
    XCloseDisplay(display);
    return 0;
}
