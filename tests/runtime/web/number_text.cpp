// Prints the trace's number text for many doubles and what the number reader
// makes of many texts, one a line, so that two builds' outputs can be
// compared: the browser's library (emscripten) must write and read exactly
// as this machine's does.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "runtime/json.h"

int main() {
    using mc::rt::formatNumber;
    using mc::rt::readNumber;
    std::mt19937_64 bits(1234567);
    for (int i = 0; i < 10000; ++i) {
        const uint64_t b = bits();
        double d;
        std::memcpy(&d, &b, sizeof d);
        std::printf("%s\n", formatNumber(d).c_str());
    }
    for (int e = -1074; e <= 1023; ++e) std::printf("%s\n", formatNumber(std::ldexp(1.0, e)).c_str());
    for (uint64_t i = 0; i < 10000; ++i) {
        std::printf("%s\n", formatNumber(static_cast<double>(bits() % 192000) / 100.0).c_str());
        std::printf("%s\n", formatNumber(static_cast<double>(bits() % 100000) / 60.0).c_str());
        std::printf("%s\n",
                    formatNumber(std::ldexp(static_cast<double>(bits() >> 11), -static_cast<int>(i % 80))).c_str());
    }
    const char alphabet[] = "0123456789.e-+E";
    for (int i = 0; i < 10000; ++i) {
        std::string t;
        const int n = 1 + static_cast<int>(bits() % 24);
        for (int k = 0; k < n; ++k) t += alphabet[bits() % (sizeof alphabet - 1)];
        double d = 0;
        if (readNumber(t, d)) {
            uint64_t b;
            std::memcpy(&b, &d, sizeof b);
            std::printf("%s %016llx\n", t.c_str(), static_cast<unsigned long long>(b));
        } else {
            std::printf("%s no\n", t.c_str());
        }
    }
    return 0;
}
