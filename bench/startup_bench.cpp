// Start of the program to its sign-in window mapped on the X display:
// watches the root window for the map event itself (polling tools see it
// only every half second). Runs the program many times and prints the median.
//   startup_bench PROGRAM [RUNS]
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM [RUNS]\n");
        return 2;
    }
    int runs = argc > 2 ? std::atoi(argv[2]) : 30;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        XSync(display, True);
        auto start = std::chrono::steady_clock::now();
        pid_t child = fork();
        if (child == 0) {
            execl(argv[1], argv[1], (char*)nullptr);
            _exit(127);
        }
        bool mapped = false;
        while (!mapped) {
            XEvent e;
            XNextEvent(display, &e);
            mapped = e.type == MapNotify;
        }
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        usleep(100000);
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "start to the sign-in window mapped: median %.1f ms, min %.1f, max %.1f (%d runs)\n",
        times[times.size() / 2], times.front(), times.back(), runs);
    XCloseDisplay(display);
    return 0;
}
