// What the whole-process benchmarks share: timestamps of ticks, percentiles, and child processes
// of the benchmark's own binary that report back through a pipe, and their CPU and memory.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using SteadyClock = std::chrono::steady_clock;
using TimePoint = SteadyClock::time_point;

inline double ms(TimePoint from, TimePoint to) { return std::chrono::duration<double, std::milli>(to - from).count(); }

// A positive whole number from the environment variable `name` (a shorter run, say), else `fallback`.
inline int positiveFromEnv(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

// Whether `arg` is `prefix` followed by a positive whole number, which then goes into `into`.
template <class Int> bool positiveOption(const char* arg, const char* prefix, Int& into) {
    const std::size_t length = std::strlen(prefix);
    if (std::strncmp(arg, prefix, length) != 0 || std::atoi(arg + length) <= 0)
        return false;
    into = static_cast<Int>(std::atoi(arg + length));
    return true;
}

// Nearest rank on the sorted values.
inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::min(values.size(), std::max<std::size_t>(rank, 1)) - 1];
}

inline double median(std::vector<double> values) { return percentile(std::move(values), 0.5); }

inline double mean(const std::vector<double>& values) {
    if (values.empty())
        return NAN;
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

// The ticks of one timer and the figures made from them.
struct Ticks {
    std::vector<TimePoint> at;

    Ticks() { at.reserve(4096); }
    void stamp() { at.push_back(SteadyClock::now()); }

    // The ticks from `from` on (and before `to`, when given).
    std::vector<TimePoint> within(TimePoint from, TimePoint to = TimePoint::max()) const {
        std::vector<TimePoint> out;
        for (const TimePoint& t : at)
            if (t >= from && t < to)
                out.push_back(t);
        return out;
    }
    // The intervals between consecutive ticks from `from` on (and before `to`), in milliseconds.
    std::vector<double> intervals(TimePoint from, TimePoint to = TimePoint::max()) const {
        const std::vector<TimePoint> ticks = within(from, to);
        std::vector<double> out;
        for (std::size_t i = 1; i < ticks.size(); ++i)
            out.push_back(ms(ticks[i - 1], ticks[i]));
        return out;
    }
    long countFrom(TimePoint from) const { return static_cast<long>(within(from).size()); }
};

// CPU time of every thread of a process, in nanoseconds, from the scheduler's own account.
inline double cpuNs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return NAN;
    double sum = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream in(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (in >> onCpu)
            sum += onCpu;
    }
    closedir(dir);
    return sum;
}

// A "Name:   value kB" line of a /proc file, in MiB.
inline double procKiB(pid_t pid, const char* file, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(name, 0) == 0)
            return std::atof(line.c_str() + std::strlen(name)) / 1024.0;
    return NAN;
}

// A child running one mode of this same binary, its standard output coming back through a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

inline Child startChild(const char* mode) {
    Child child;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return child;
    child.pid = fork();
    if (child.pid == 0) {
        dup2(out[1], STDOUT_FILENO); // the copy stays open across exec
        char self[] = "/proc/self/exe";
        std::string modeArg = mode;
        char* args[] = {self, modeArg.data(), nullptr};
        execv(self, args);
        _exit(127);
    }
    close(out[1]);
    if (child.pid < 0)
        close(out[0]);
    else
        child.out = out[0];
    return child;
}

// The figures one child run reports, by key.
struct Figures {
    std::map<std::string, double> values;

    double get(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? NAN : it->second;
    }
};

// One child run's figures, and whether it ran to its end.
struct ChildResult : Figures {
    bool ok = false;
};

// Runs one mode of this binary and takes its figures from outside: the CPU of it and of the X
// server (when its pid is given) from the child's "begin" line to its "end" line, its private and
// peak memory at the end, the time from its start to its "painted" line, and every "key value"
// line it prints. It ran to its end when it exited with 0 after both lines and printed `lastKey`.
inline ChildResult runMeasuredChild(const char* mode, pid_t xserver, const char* lastKey) {
    ChildResult result;
    const TimePoint started = SteadyClock::now();
    const Child child = startChild(mode);
    if (child.pid < 0)
        return result;
    FILE* out = fdopen(child.out, "r");
    double cpuBegin = NAN, xBegin = NAN;
    TimePoint begin{};
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        const std::string text = line;
        if (text == "painted\n") {
            result.values["first_paint_ms"] = ms(started, SteadyClock::now());
        } else if (text == "begin\n") {
            begin = SteadyClock::now();
            cpuBegin = cpuNs(child.pid);
            xBegin = xserver > 0 ? cpuNs(xserver) : NAN;
        } else if (text == "end\n") {
            const double cpuEnd = cpuNs(child.pid);
            const double xEnd = xserver > 0 ? cpuNs(xserver) : NAN;
            const double lengthNs = ms(begin, SteadyClock::now()) * 1e6;
            result.values["cpu_pct"] = (cpuEnd - cpuBegin) / lengthNs * 100.0;
            result.values["x_cpu_pct"] = (xEnd - xBegin) / lengthNs * 100.0;
            result.values["private_dirty_mib"] = procKiB(child.pid, "smaps_rollup", "Private_Dirty:");
            result.values["peak_mib"] = procKiB(child.pid, "status", "VmHWM:");
        } else {
            std::istringstream words(text);
            std::string key;
            double value = NAN;
            if (words >> key >> value)
                result.values[key] = value;
        }
    }
    std::fclose(out);
    int status = 0;
    if (waitpid(child.pid, &status, 0) != child.pid)
        return result;
    result.ok =
        WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.values.count("cpu_pct") && result.values.count(lastKey);
    return result;
}

// One line of a table: the game's median, the bare window's, the median of the ratios of each
// round when asked for, and whether the target is met.
struct Row {
    const char* figure;
    const char* key;
    bool ratio;
    const char* target;
    std::function<bool(double game, double ratio)> met;
};

// Prints the table of the rounds' medians, the two sides' columns headed as given; true when every
// target is met.
template <class Result> // a Figures
bool printTable(const std::vector<Row>& rows, const std::vector<std::pair<Result, Result>>& results,
                const char* first = "game", const char* second = "bare") {
    std::printf("%-30s %10s %10s %7s  %-14s %s\n", "figure", first, second, "ratio", "target", "");
    bool allMet = true;
    for (const Row& row : rows) {
        std::vector<double> game, bare, ratio;
        for (const auto& [g, b] : results) {
            game.push_back(g.get(row.key));
            bare.push_back(b.get(row.key));
            ratio.push_back(g.get(row.key) / b.get(row.key));
        }
        const double g = median(game), r = median(ratio);
        char ratioText[16] = "";
        if (row.ratio)
            std::snprintf(ratioText, sizeof ratioText, "%.3f", r);
        const bool met = !row.met || row.met(g, r);
        std::printf("%-30s %10.3f %10.3f %7s  %-14s %s\n", row.figure, g, median(bare), ratioText, row.target,
                    row.met ? (met ? "met" : "MISSED") : "");
        allMet = allMet && met;
    }
    std::fflush(stdout);
    return allMet;
}

} // namespace bench
