/*
 * Feeds word lists to the command-line parser and compares its verdict, the values it stored and
 * what it printed on stderr. One helper builds a fresh parser and fresh results for each list, so
 * no case sees what another stored. The last test calls the two number readers directly.
 */
#include "tests/support/args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mc::test {
namespace {

struct Parsed {
    bool ok = false;
    // No case passes 100 for the frames, so finding it afterwards shows that the flag's variable
    // was left alone.
    long long frames = 100, seed = 7;
    std::string screen;
    std::string err;
};

// Takes the words by value because argv needs writable char pointers; they point into this copy,
// which lives until the parser is done.
Parsed parse(std::vector<std::string> words) {
    Parsed p;
    Args args("tool", "tool [--frames N] [--seed S] [--screen NAME]");
    args.number("--frames", p.frames, 1, 1000).number("--seed", p.seed).text("--screen", p.screen);
    // Args::parse starts at index 1, so slot 0 must be filled or the first word would be skipped.
    std::vector<char*> argv{const_cast<char*>("tool")};
    for (auto& w : words) argv.push_back(w.data());
    testing::internal::CaptureStderr();
    p.ok = args.parse(static_cast<int>(argv.size()), argv.data());
    p.err = testing::internal::GetCapturedStderr();
    return p;
}

TEST(ToolArgs, BadValuesAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> words;
        const char* why;  // nullptr: accepted
    };
    // The twenty nines overflow long long, which from_chars reports as an error. The newline
    // ending the reason for a lone "--frames" proves that no ", not '...'" part follows when the
    // value is absent.
    for (const Case& c : std::vector<Case>{
             {{}, nullptr},
             {{"--frames", "20", "--seed", "0", "--screen", "rm_abc_07"}, nullptr},
             {{"--frames", "1000"}, nullptr},
             {{"--frames", "x"}, "--frames needs a whole number from 1 to 1000, not 'x'"},
             {{"--frames", "0"}, "--frames needs a whole number from 1 to 1000, not '0'"},
             {{"--frames", "1001"}, "not '1001'"},
             {{"--frames", "12x"}, "not '12x'"},
             {{"--frames", " 12"}, "not ' 12'"},
             {{"--frames", "+12"}, "not '+12'"},
             {{"--frames", ""}, "not ''"},
             {{"--seed", "-1"}, "--seed needs a whole number from 0, not '-1'"},
             {{"--seed", "99999999999999999999"}, "not '99999999999999999999'"},
             {{"--screen", ""}, "--screen needs a value"},
             {{"--frames"}, "--frames needs a whole number from 1 to 1000\n"},
             {{"--frame", "3"}, "unknown argument --frame"},
             {{"20"}, "unknown argument 20"},
         }) {
        const Parsed p = parse(c.words);
        std::string line;
        for (const auto& w : c.words) line += "[" + w + "]";
        EXPECT_EQ(p.ok, c.why == nullptr) << line;
        if (c.why) {
            EXPECT_NE(p.err.find(c.why), std::string::npos) << line << ": " << p.err;
            EXPECT_NE(p.err.find("usage: tool [--frames N]"), std::string::npos) << p.err;
        } else {
            EXPECT_EQ(p.err, "") << line;
        }
    }
}

TEST(ToolArgs, ValuesAreStoredAndOthersKeepTheirDefaults) {
    const Parsed p = parse({"--seed", "42", "--screen", "rmgsfruitsquiz3"});
    ASSERT_TRUE(p.ok) << p.err;
    EXPECT_EQ(p.seed, 42);
    EXPECT_EQ(p.screen, "rmgsfruitsquiz3");
    EXPECT_EQ(p.frames, 100);
}

TEST(ToolArgs, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(wholeNumber("-5", -10, 10), -5);
    EXPECT_EQ(wholeNumber("0x10"), std::nullopt);
    EXPECT_EQ(realNumber("1920.5"), 1920.5);
    EXPECT_EQ(realNumber("-3"), -3);
    // "1e999" is out of range, while "nan" and "inf" do parse and are turned away by the isfinite
    // check. from_chars skips no leading space, and a trailing one leaves text unread.
    for (const char* bad : {"", "x", "1.5.2", "1e999", "nan", "inf", " 1", "1 "})
        EXPECT_EQ(realNumber(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace mc::test
