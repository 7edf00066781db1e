// JSON text of key-value maps, the shortest number form, and the ad event reader.
#include <gtest/gtest.h>

#include "runtime/json.h"

namespace mc::test {

using namespace mc::rt;
namespace {

TEST(Json, NumbersAreShortestRoundTrip) {
    struct Case {
        double v;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{-0.0, "0"}, Case{1, "1"}, Case{-50, "-50"}, Case{0.1, "0.1"},
                          Case{1.05, "1.05"}, Case{0.96, "0.96"}, Case{1.0 / 3, "0.3333333333333333"},
                          Case{1e21, "1e+21"}, Case{16666.5, "16666.5"}}) {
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
    for (const Case& c : {Case{"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
                          Case{"a\xff" "b", "a\\ufffdb"},           // never a UTF-8 byte
                          Case{"\xc0\xaf", "\\ufffd\\ufffd"},        // overlong "/"
                          Case{"\xe0\x80\xaf", "\\ufffd\\ufffd\\ufffd"},
                          Case{"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},  // a surrogate
                          Case{"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"},  // past U+10FFFF
                          Case{"\xe2\x82", "\\ufffd\\ufffd"},        // cut short at the end
                          Case{"\xe2\x82\"", "\\ufffd\\ufffd\\\""},  // cut short by a quote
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
    auto m = parseJsonObject(R"( {"type":"AdMob", "event":"initialize", "n": -1.5e2, "u":"\u00e9\ud83d\ude00"} )", &err);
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
    for (const char* bad : {"", "[]", "{", "{\"a\"}", "{\"a\":}", "{\"a\":true}", "{\"a\":null}", "{\"a\":[1]}",
                            "{\"a\":{}}", "{\"a\":1,}", "{\"a\":01}", "{\"a\":1e999}", "{\"a\":\"\\x\"}",
                            "{\"a\":\"\\ud800\"}", "{\"a\":\"x\n\"}", "{\"a\":1} x", "{a:1}", "{\"a\":-}",
                            "{\"a\":.5}", "{\"a\":\"unterminated}"}) {
        std::string err;
        EXPECT_FALSE(parseJsonObject(bad, &err)) << bad;
        EXPECT_FALSE(err.empty()) << bad;
    }
}

// An object of n keys "k0", "k1", ... (each key given once, or the last one twice).
std::string objectOfKeys(size_t n, bool lastTwice = false) {
    std::string json = "{";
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
    padded += std::string(kMaxEventBytes - padded.size() - 2, 'x') + "\"}";
    const std::string over = padded.substr(0, padded.size() - 2) + "x\"}";
    for (const Case& c : {Case{padded, nullptr}, Case{over, "text longer than 16384 bytes"},
                          Case{over + std::string(1 << 20, ' '), "text longer than 16384 bytes"},
                          Case{objectOfKeys(kMaxEventKeys), nullptr},
                          Case{objectOfKeys(kMaxEventKeys, true), nullptr},
                          Case{objectOfKeys(kMaxEventKeys + 1), "more than 256 keys"},
                          Case{objectOfKeys(1000), "more than 256 keys"}}) {
        std::string err;
        auto m = parseJsonObject(c.text, &err);
        if (!c.refusal) {
            EXPECT_TRUE(m) << c.text.size() << " bytes: " << err;
            continue;
        }
        EXPECT_FALSE(m) << c.text.size() << " bytes";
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
    EXPECT_EQ(m.entries()[17].first, "k17");
    EXPECT_EQ(*m.text("k17"), "seventeen");
    EXPECT_EQ(std::get<double>(*m.find("k4999")), 4999);
    EXPECT_EQ(m.find("k5000"), nullptr);
    EXPECT_EQ(m.find("k"), nullptr);
}

TEST(Json, LaterKeyReplacesEarlierButKeepsItsPlace) {
    KeyValueMap m;
    m.set("a", 1.0);
    m.set("b", 2.0);
    m.set("a", std::string("x"));
    EXPECT_EQ(toJson(m), R"({"a":"x","b":2})");
}

}  // namespace
}  // namespace mc::test
