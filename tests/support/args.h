// The arguments of the tests' command-line tools: "--flag value" pairs,
// each value read whole and checked, so a typo ("--frames x", "--seed -1")
// stops the tool with its reason instead of running with a zero.
#pragma once

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace mc::test {

// A whole number in decimal digits (a leading '-' where min < 0), nothing else.
inline std::optional<long long> wholeNumber(std::string_view s, long long min = 0, long long max = LLONG_MAX) {
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < min || v > max) return std::nullopt;
    return v;
}

// A finite decimal number, nothing else.
inline std::optional<double> realNumber(std::string_view s) {
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

class Args {
public:
    // usage: the lines after "usage: ", printed with every refusal.
    Args(std::string tool, std::string usage) : tool_(std::move(tool)), usage_(std::move(usage)) {}

    Args& number(std::string flag, long long& out, long long min = 0, long long max = LLONG_MAX) {
        std::string needs = "a whole number from " + std::to_string(min);
        if (max != LLONG_MAX) needs += " to " + std::to_string(max);
        return value(std::move(flag), std::move(needs), [&out, min, max](std::string_view v) {
            const auto n = wholeNumber(v, min, max);
            if (n) out = *n;
            return n.has_value();
        });
    }
    Args& text(std::string flag, std::string& out) {
        return value(std::move(flag), "a value", [&out](std::string_view v) {
            out = std::string(v);
            return !v.empty();
        });
    }
    // A flag whose value read() checks and stores; needs says what it takes.
    Args& value(std::string flag, std::string needs, std::function<bool(std::string_view)> read) {
        flags_.push_back({std::move(flag), std::move(needs), std::move(read)});
        return *this;
    }

    // Reads every argument; false after printing why and the usage.
    bool parse(int argc, char** argv) const {
        for (int i = 1; i < argc; ++i) {
            const std::string_view a = argv[i];
            const Flag* f = find(a);
            if (!f) return refuse("unknown argument " + std::string(a));
            if (i + 1 >= argc) return refuse(std::string(a) + " needs " + f->needs);
            const std::string_view v = argv[++i];
            if (!f->read(v)) return refuse(std::string(a) + " needs " + f->needs + ", not '" + std::string(v) + "'");
        }
        return true;
    }

    // Prints why the arguments cannot be used, and the usage; false.
    bool refuse(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\nusage: %s\n", tool_.c_str(), why.c_str(), usage_.c_str());
        return false;
    }

private:
    struct Flag {
        std::string name, needs;
        std::function<bool(std::string_view)> read;
    };
    const Flag* find(std::string_view name) const {
        for (const Flag& f : flags_)
            if (f.name == name) return &f;
        return nullptr;
    }

    std::string tool_, usage_;
    std::vector<Flag> flags_;
};

}  // namespace mc::test
