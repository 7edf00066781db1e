// JSON text of key-value maps, the shortest number form, and the ad event reader.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "runtime/json.h"

namespace mc::test {

using namespace mc::rt;
namespace {

// Negative zero is written as "0". Its round trip still passes, because 0 and -0.0 compare equal,
// so the check by value does not notice the lost sign.
TEST(Json, NumbersAreShortestRoundTrip) {
    struct Case {
        double v;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0"}, Case{-0.0, "0"}, Case{1, "1"}, Case{-50, "-50"}, Case{0.1, "0.1"}, Case{1.05, "1.05"},
          Case{0.96, "0.96"}, Case{1.0 / 3, "0.3333333333333333"}, Case{1e21, "1e+21"}, Case{16666.5, "16666.5"}}) {
        EXPECT_EQ(formatNumber(c.v), c.text) << c.v;
        EXPECT_EQ(std::stod(formatNumber(c.v)), c.v);
    }
    EXPECT_EQ(formatNumber(0.99 + 0.01 - 0.01), formatNumber(0.99 + 0.01 - 0.01));
}

TEST(Json, StringsAreEscaped) {
    KeyValueMap m;
    m.set("type", std::string("AdMob"));
    m.set("q\"uote", std::string("back\\slash\nnew\ttab\x01\x7f é"));
    m.set("n", 3.5);
    EXPECT_EQ(toJson(m), R"({"type":"AdMob","q\"uote":"back\\slash\nnew\ttab\u0001\u007f é","n":3.5})");
}

TEST(Json, TextThatIsNotUtf8IsWrittenAsReplacementCharactersAndNotRead) {
    struct Case {
        const char* raw;
        const char* written;
    };
    for (const Case& c :
         {Case{"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
          Case{"a\xff"
               "b",
               "a\\ufffdb"},                   // never a UTF-8 byte
          Case{"\xc0\xaf", "\\ufffd\\ufffd"},  // overlong "/"
          Case{"\xe0\x80\xaf", "\\ufffd\\ufffd\\ufffd"}, Case{"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},  // a surrogate
          Case{"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // past U+10FFFF
          Case{"\xe2\x82", "\\ufffd\\ufffd"},                        // cut short at the end
          Case{"\xe2\x82\"", "\\ufffd\\ufffd\\\""},                  // cut short by a quote
          Case{"\x80", "\\ufffd"}}) {
        KeyValueMap m;
        m.set("event", std::string(c.raw));
        const std::string json = toJson(m);
        EXPECT_EQ(json, std::string("{\"event\":\"") + c.written + "\"}") << c.raw;
        std::string err;
        EXPECT_TRUE(parseJsonObject(json, &err)) << json << ": " << err;
        // Read raw, the same bytes are refused, or kept when they are UTF-8.
        const bool valid = std::string_view(c.written).find("\\u") == std::string_view::npos;
        auto read = parseJsonObject(std::string("{\"event\":\"") + c.raw + "\"}", &err);
        EXPECT_EQ(read.has_value(), valid) << c.raw;
        if (read) {
            EXPECT_EQ(*read->text("event"), c.raw);
        }
    }
}

TEST(Json, ReaderTakesObjectsOfStringsAndNumbers) {
    std::string err;
    auto m =
        parseJsonObject(R"( {"type":"AdMob", "event":"initialize", "n": -1.5e2, "u":"\u00e9\ud83d\ude00"} )", &err);
    ASSERT_TRUE(m) << err;
    EXPECT_EQ(*m->text("type"), "AdMob");
    EXPECT_EQ(std::get<double>(*m->find("n")), -150);
    EXPECT_EQ(*m->text("u"), "\xc3\xa9\xf0\x9f\x98\x80");
    // Reading back what we write gives the same map.
    auto again = parseJsonObject(toJson(*m), &err);
    ASSERT_TRUE(again) << err;
    EXPECT_EQ(toJson(*again), toJson(*m));
    EXPECT_TRUE(parseJsonObject("{}", &err)->empty());
}

TEST(Json, ReaderRejectsWhatIsNotAnObjectOfStringsAndNumbers) {
    // Besides other JSON values, these cover numbers JSON does not allow (01, .5, a lone minus), a
    // number past the range of a double (1e999), half a surrogate pair, a raw line break inside a
    // string, a trailing comma and text after the closing brace.
    for (const char* bad : {"",
                            "[]",
                            "{",
                            "{\"a\"}",
                            "{\"a\":}",
                            "{\"a\":true}",
                            "{\"a\":null}",
                            "{\"a\":[1]}",
                            "{\"a\":{}}",
                            "{\"a\":1,}",
                            "{\"a\":01}",
                            "{\"a\":1e999}",
                            "{\"a\":\"\\x\"}",
                            "{\"a\":\"\\ud800\"}",
                            "{\"a\":\"x\n\"}",
                            "{\"a\":1} x",
                            "{a:1}",
                            "{\"a\":-}",
                            "{\"a\":.5}",
                            "{\"a\":\"unterminated}"}) {
        std::string err;
        EXPECT_FALSE(parseJsonObject(bad, &err)) << bad;
        EXPECT_FALSE(err.empty()) << bad;
    }
}

// An object of n keys "k0", "k1", ... (each key given once, or the last one twice).
std::string objectOfKeys(size_t n, bool lastTwice = false) {
    std::string json = "{";
    // The comma goes before each key but the first: n = 2 gives {"k0":1,"k1":1}, and lastTwice
    // then adds ,"k1":2.
    for (size_t i = 0; i < n; ++i) json += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    if (lastTwice && n > 0) json += ",\"k" + std::to_string(n - 1) + "\":2";
    return json + "}";
}

TEST(Json, ReaderRefusesEventsFarLargerThanAnyRealOne) {
    struct Case {
        std::string text;
        const char* refusal;  // nullptr: read
    };
    std::string padded = R"({"type":"AdMob","pad":")";
    // Filled to exactly kMaxEventBytes: the opening is 23 bytes and the closing quote and brace 2,
    // so 16384 - 23 - 2 = 16359 letters go between.
    padded += std::string(kMaxEventBytes - padded.size() - 2, 'x') + "\"}";
    const std::string over = padded.substr(0, padded.size() - 2) + "x\"}";
    // White space after the object counts towards the length. Keys are counted once each, so 256
    // keys with the last given twice are still read. The text of 1000 keys is under 9,000 bytes,
    // so it is the key limit, not the byte limit, that stops it.
    for (const Case& c : {Case{padded, nullptr}, Case{over, "text longer than 16384 bytes"},
                          Case{over + std::string(1 << 20, ' '), "text longer than 16384 bytes"},
                          Case{objectOfKeys(kMaxEventKeys), nullptr}, Case{objectOfKeys(kMaxEventKeys, true), nullptr},
                          Case{objectOfKeys(kMaxEventKeys + 1), "more than 256 keys"},
                          Case{objectOfKeys(1000), "more than 256 keys"}}) {
        std::string err;
        auto m = parseJsonObject(c.text, &err);
        if (!c.refusal) {
            EXPECT_TRUE(m) << c.text.size() << " bytes: " << err;
            continue;
        }
        EXPECT_FALSE(m) << c.text.size() << " bytes";
        // rfind from position 0 finds the text only at the very start, so this is a prefix test;
        // the message may go on after it.
        EXPECT_EQ(err.rfind(c.refusal, 0), 0u) << err;
    }
}

TEST(Json, KeysAreFoundAndReplacedAmongMany) {
    KeyValueMap m;
    for (int i = 0; i < 5000; ++i) {
        std::string key = "k";
        m.set(key += std::to_string(i), static_cast<double>(i));
    }
    m.set("k17", std::string("seventeen"));
    EXPECT_EQ(m.size(), 5000u);
    // Entry 17 still holds k17, so set replaced the value in place rather than adding the key at
    // the end.
    EXPECT_EQ(m.entries()[17].first, "k17");
    EXPECT_EQ(*m.text("k17"), "seventeen");
    EXPECT_EQ(std::get<double>(*m.find("k4999")), 4999);
    EXPECT_EQ(m.find("k5000"), nullptr);
    // The keys here start with "k", so a lookup that matched prefixes would find one of them.
    EXPECT_EQ(m.find("k"), nullptr);
}

TEST(Json, LaterKeyReplacesEarlierButKeepsItsPlace) {
    KeyValueMap m;
    m.set("a", 1.0);
    m.set("b", 2.0);
    m.set("a", std::string("x"));
    EXPECT_EQ(toJson(m), R"({"a":"x","b":2})");
}

// Number text is made without floating-point to_chars (the browser build's
// library has none); where the library has it, the text must be the same.
#if defined(__cpp_lib_to_chars)
std::string libraryText(double v) {
    char buf[40];
    // to_chars writes no terminating null, so r.ptr marks the end. The shortest form of a double
    // takes at most 24 characters, as in -2.2250738585072014e-308, so 40 is enough.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

TEST(Json, NumberTextIsWhatToCharsWrites) {
    std::vector<double> values;
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 20000; ++i) {
        double d;
        const uint64_t b = bits();
        // Random bit patterns spread the values over all exponents, which random numbers from a
        // range would not. The patterns for infinity and NaN are dropped.
        std::memcpy(&d, &b, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
    }
    // Powers of two (the gap below is half the gap above), the ends of the
    // range, whole numbers with and without trailing zeros, screen values.
    for (int e = -1074; e <= 1023; ++e) values.push_back(std::ldexp(1.0, e));
    for (double d : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::denorm_min(), 9007199254740991.0, 9007199254740992.0,
                     9007199254740993.0, 1e15, 1e16, 1e21, 1e22, 123456789012345680000.0, 100000.0, 120000.0, 1e-5,
                     1e-7, 0.000123, 5e-324, 1.7976931348623157e308})
        values.push_back(d);
    std::mt19937 pick(7);
    for (int i = 0; i < 20000; ++i) {
        // A 32-bit number divided by up to 2^39 and rounded down gives whole numbers of many
        // lengths; those that come to 0 are skipped below.
        values.push_back(std::floor(std::ldexp(static_cast<double>(pick()), -static_cast<int>(pick() % 40))));
        values.push_back(static_cast<double>(pick() % 192000) / 100.0);
        values.push_back(static_cast<double>(pick() % 100000) / 60.0);
    }
    int wrong = 0;
    for (double v : values) {
        // formatNumber writes -0.0 as "0", where to_chars writes "-0", so zero cannot be compared
        // here.
        if (v == 0) continue;
        const std::string ours = formatNumber(v), theirs = libraryText(v);
        // Each mismatch is counted, but only the first ten are printed; the check after the loop
        // still fails on the total.
        if (ours != theirs && ++wrong <= 10) ADD_FAILURE() << theirs << " written as " << ours;
        if (ours != theirs) continue;
        const std::string neg = formatNumber(-v);
        if (neg != libraryText(-v) && ++wrong <= 10) ADD_FAILURE() << libraryText(-v) << " written as " << neg;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Json, NumberReadingTakesWhatFromCharsTakes) {
    // Taking what from_chars takes includes .5 and 00012, which JSON forbids, so the JSON reader's
    // refusal of such forms cannot rest on readNumber. The two texts near 2.47e-324 lie on either
    // side of half the smallest double, and 1.7976931348623159e308 is just past the largest.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "1",
                                      "1.",
                                      ".5",
                                      "-.5",
                                      ".",
                                      "-",
                                      "",
                                      "1e",
                                      "1e+",
                                      "1e-",
                                      "e5",
                                      "1e5",
                                      "1E5",
                                      "1e+5",
                                      "1e-5",
                                      "00012",
                                      "0x10",
                                      "inf",
                                      "-inf",
                                      "nan",
                                      "infinity",
                                      "1e400",
                                      "-1e400",
                                      "1e-400",
                                      "4e-320",
                                      "2.4703282292062328e-324",
                                      "2.4703282292062327e-324",
                                      "1.7976931348623157e308",
                                      "1.7976931348623159e308",
                                      "0e999999",
                                      "0.000e-99999",
                                      " 1",
                                      "1 ",
                                      "+1",
                                      "1..2",
                                      "1.2.3",
                                      "--1",
                                      "12a",
                                      "1e5.5",
                                      "0.1",
                                      "3.14159265358979323846",
                                      "123456789012345678901234567890"};
    std::mt19937 pick(11);
    const char alphabet[] = "0123456789.e-+E";
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        const int n = 1 + static_cast<int>(pick() % 8);
        for (int k = 0; k < n; ++k) t += alphabet[pick() % (sizeof alphabet - 1)];
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        double lib = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), lib);
        // from_chars may stop early and still succeed, as on "12a" or "0x10", so the text counts
        // as taken only if it is used up. It also reads "inf" and "nan", which isfinite rules out.
        const bool libTakes = r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(lib);
        double ours = 0;
        const bool weTake = readNumber(t, ours);
        EXPECT_EQ(weTake, libTakes) << "'" << t << "'";
        if (weTake && libTakes) {
            // Compared bit by bit, since == would let 0 pass for -0.
            EXPECT_EQ(std::memcmp(&ours, &lib, sizeof ours), 0) << "'" << t << "'";
        }
    }
}
#endif

}  // namespace
}  // namespace mc::test
