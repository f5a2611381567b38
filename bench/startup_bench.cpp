// Start of a program to its first window mapped on the X display, and its
// resident memory one second later: watches the root window for the map
// event itself (polling tools see it only every half second). Runs the
// programs in turn, RUNS times each, and prints the medians side by side.
//   startup_bench RUNS PROGRAM [PROGRAM...]
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double residentMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM [PROGRAM...]\n");
        return 2;
    }
    int runs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_bench: no X display\n");
        return 1;
    }
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    int programs = argc - 2;
    std::vector<std::vector<double>> times(programs), memory(programs);
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs; ++p) {
            const char* program = argv[2 + p];
            XSync(display, True);
            auto start = std::chrono::steady_clock::now();
            pid_t child = fork();
            if (child == 0) {
                execl(program, program, (char*)nullptr);
                _exit(127);
            }
            bool mapped = false;
            while (!mapped) {
                XEvent e;
                XNextEvent(display, &e);
                mapped = e.type == MapNotify;
            }
            auto end = std::chrono::steady_clock::now();
            times[p].push_back(std::chrono::duration<double, std::milli>(end - start).count());
            std::this_thread::sleep_for(std::chrono::seconds(1));
            memory[p].push_back(residentMb(child));
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            usleep(100000);
        }
    }
    for (int p = 0; p < programs; ++p) {
        std::string name = argv[2 + p];
        name = name.substr(name.rfind('/') + 1);
        std::printf("%-14s first window mapped: median %6.1f ms (min %.1f, max %.1f); resident "
                    "memory 1 s after start: median %.0f MB (%d runs)\n",
                    name.c_str(), median(times[p]),
                    *std::min_element(times[p].begin(), times[p].end()),
                    *std::max_element(times[p].begin(), times[p].end()), median(memory[p]), runs);
    }
    XCloseDisplay(display);
    return 0;
}
