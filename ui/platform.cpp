/*
 * Supplies the default clocks, the local date and time, and the clock seeding that every platform
 * inherits unless it overrides them.
 */
#include "ui/platform.h"

#include <chrono>
#include <ctime>

namespace ui {

void Random::seedFromClock() {
    // The raw tick count differs from run to run, so each run gets another sequence.
    seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double Platform::monotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double Platform::secondsSinceMidnight() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm lt{};
    localtime_r(&t, &lt);
    double frac = duration<double>(now.time_since_epoch()).count();
    // Only the fraction of the current second is kept and added to the local hours, minutes and
    // seconds, so 13:00:05.25 gives 46805.25.
    frac -= static_cast<double>(static_cast<long long>(frac));
    return lt.tm_hour * 3600.0 + lt.tm_min * 60.0 + lt.tm_sec + frac;
}

std::string Platform::nowText() const {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M:%S", &lt);
    return buf;
}

Platform::Date Platform::today() const {
    std::time_t t = std::time(nullptr);
    std::tm lt{};
    localtime_r(&t, &lt);
    // tm_year counts from 1900 and tm_mon from 0.
    return {lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday};
}

}  // namespace ui
