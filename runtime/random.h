// The app's one random generator. A fixed algorithm (xoshiro256**, seeded
// through splitmix64) so a run replays the same on every standard library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace mc::rt {

class Random {
public:
    explicit Random(uint64_t seed = 0) { seed_with(seed); }
    void seed_with(uint64_t seed);
    uint64_t next();
    // Uniform integer in [lo, hi] (inclusive; swapped if given backwards).
    int64_t range(int64_t lo, int64_t hi);
    // Uniform choice among the given values (a value-initialised T for none).
    template <class T>
    T choose(std::span<const T> values) {
        if (values.empty()) return T{};
        return values[static_cast<size_t>(range(0, static_cast<int64_t>(values.size()) - 1))];
    }
    template <class T>
    T choose(std::initializer_list<T> values) {
        return choose(std::span<const T>(values.begin(), values.size()));
    }
    // Uniform double in [0, 1).
    double unit();

private:
    uint64_t s_[4];
};

}  // namespace mc::rt
