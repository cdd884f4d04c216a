// How much of one mapping of this process is resident, read from
// /proc/self/smaps: what a test of a mapped file looks at to see that pages
// it never touched cost nothing.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace testing_support {

// The resident bytes of the mapping that holds `address`; -1 when none does.
inline long ResidentBytesOfMappingAt(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        unsigned long from = 0, to = 0;
        char dash = 0;
        if (std::sscanf(line.c_str(), "%lx%c%lx", &from, &dash, &to) == 3 && dash == '-') {
            inside = at >= from && at < to;
            continue;
        }
        long kilobytes = 0;
        if (inside && std::sscanf(line.c_str(), "Rss: %ld kB", &kilobytes) == 1) return kilobytes * 1024;
    }
    return -1;
}

} // namespace testing_support
