/*
 * Turns values into JSON text and reads a flat JSON object back into a key-value map. Writing goes
 * through two appenders, one for numbers and one for strings, which toJson and the JsonObject
 * builder both call, so numbers and escapes look the same in both. Reading goes through a one-pass
 * Reader that stops at the first error and hands number text to readNumber. Both directions share
 * one UTF-8 check: the writer replaces bytes that fail it, the reader refuses the text.
 */
#include "runtime/json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace mc::rt {

// A key that is already there keeps its place and only gets the new value. The index holds
// positions, not pointers, because the vector moves its entries as it grows. try_emplace copies
// the key here, so it is still whole when it is moved into entries_ below.
void KeyValueMap::set(std::string key, KeyValue value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) {
        entries_[it->second].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

// The pointer leads into entries_, so adding a new key can leave it dangling; look the key up
// again after set().
const KeyValue* KeyValueMap::find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

const std::string* KeyValueMap::text(std::string_view key) const {
    const KeyValue* v = find(key);
    return v ? std::get_if<std::string>(v) : nullptr;
}

namespace {
// The p significant digits nearest v that read back as v, into mant (no
// point) with the decimal exponent; 0 when no p digits do. Beside a power of
// two the gap below is half the gap above, so the nearest may miss where its
// neighbour above or below still reads back.
int shortestDigits(double v, int p, char* mant, int& exp10) {
    char buf[40];
    // One digit stands before the point, hence p - 1 after it: 0.00125 with p = 3 prints as
    // 1.25e-03, which gives mant 125 and an exponent of -3.
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, std::fabs(v));
    int n = 0;
    const char* c = buf;
    for (; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') mant[n++] = *c;
    const int e = std::atoi(c + 1);
    const auto readsBack = [&](const char* m, int ex) {
        std::string t(1, m[0]);
        t += '.';
        t.append(m + 1, static_cast<size_t>(p - 1));
        t += 'e' + std::to_string(ex);
        return std::strtod(t.c_str(), nullptr) == std::fabs(v);
    };
    if (readsBack(mant, e)) {
        exp10 = e;
        return n;
    }
    // Tries the digits one unit up, then one down, carrying by hand: 1299 goes up to 1300 and 1300
    // goes down to 1299.
    for (int step : {1, -1}) {
        char m[20];
        std::copy(mant, mant + n, m);
        int ex = e, k = n - 1;
        while (k >= 0 && m[k] == (step > 0 ? '9' : '0')) m[k--] = step > 0 ? '0' : '9';
        if (k < 0) continue;  // the next length up or down: not a neighbour of the same form
        m[k] = static_cast<char>(m[k] + step);
        // A step down from 1000 gives 0999, which has a digit fewer than asked for.
        if (m[0] == '0') continue;
        if (readsBack(m, ex)) {
            std::copy(m, m + n, mant);
            exp10 = ex;
            return n;
        }
    }
    return 0;
}
}  // namespace

void appendNumber(std::string& out, double v) {
    // JSON has no infinity or NaN, so both become null.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    if (v == 0) {  // no "-0"
        out += '0';
        return;
    }
    // The shortest digits that read back as v, found with printf and strtod
    // (every C library has them, unlike floating-point to_chars), then laid
    // out as to_chars does: plain or with an exponent, whichever is shorter.
    char buf[40];
    int digits = 0, exp10 = 0;
    char mant[20] = {};
    const double mag = std::fabs(v);
    if (mag < 9007199254740992.0 && mag == std::floor(mag)) {
        // A whole number below 2^53: its own digits are the shortest.
        std::snprintf(buf, sizeof buf, "%.0f", mag);
        digits = static_cast<int>(std::strlen(buf));
        std::copy(buf, buf + digits, mant);
        // The exponent is fixed before the trailing zeros go: 1500 ends up with mant 15 and exp10
        // 3.
        exp10 = digits - 1;
    }
    if (digits == 0) {
        // Most values of a run need few digits or 16 to 17: 15 digits tell
        // which search to make (what takes p digits takes p + 1 as well).
        const int from = shortestDigits(v, 15, mant, exp10) ? 1 : 16;
        // 17 significant digits are enough for any double, so the loop ends with a result.
        for (int p = from; p <= 17 && digits == 0; ++p) digits = shortestDigits(v, p, mant, exp10);
    }
    while (digits > 1 && mant[digits - 1] == '0') --digits;
    if (v < 0) out += '-';
    std::string plain, sci;
    if (exp10 >= digits - 1) {
        // A whole number written out has all its own digits, as to_chars
        // writes them, not the shortest ones padded with zeros; it is only
        // written out when that is short.
        if (exp10 < 24) {
            std::snprintf(buf, sizeof buf, "%.0f", mag);
            plain = buf;
        } else {
            // Only the length counts here: these 25 or more characters always lose to the exponent
            // form, which has 23 at most.
            plain.assign(static_cast<size_t>(exp10 + 1), '0');
        }
    } else if (exp10 >= 0) {
        // mant 125 with exp10 1 becomes 12.5.
        plain.assign(mant, static_cast<size_t>(exp10 + 1));
        plain += '.';
        plain.append(mant + exp10 + 1, static_cast<size_t>(digits - exp10 - 1));
    } else {
        plain = "0.";
        // mant 125 with exp10 -3 needs two zeros after the point: 0.00125.
        plain.append(static_cast<size_t>(-exp10 - 1), '0');
        plain.append(mant, static_cast<size_t>(digits));
    }
    sci += mant[0];
    if (digits > 1) {
        sci += '.';
        sci.append(mant + 1, static_cast<size_t>(digits - 1));
    }
    std::snprintf(buf, sizeof buf, "e%c%02d", exp10 < 0 ? '-' : '+', exp10 < 0 ? -exp10 : exp10);
    sci += buf;
    // A tie goes to the plain form: 10000 is as long as 1e+04 and stays, while 100000 becomes
    // 1e+05. The sign is already written and counts for neither.
    out += plain.size() <= sci.size() ? plain : sci;
}

// out is written only on success, so a caller's value survives a refusal.
bool readNumber(std::string_view text, double& out) {
    // What from_chars takes: [-]digits[.digits][e[+-]digits], a digit on
    // one side of the point at least; then strtod, which every C library has.
    size_t i = 0;
    const auto digitsAt = [&](size_t& k) {
        const size_t from = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
        return k - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    size_t whole = digitsAt(i), frac = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        frac = digitsAt(i);
    }
    if (whole + frac == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digitsAt(i) == 0) return false;
    }
    if (i != text.size() || text.size() > 4096) return false;
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    const double d = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(d)) return false;
    if (d == 0) {
        // Digits that are not all zero, read as zero: too small for a double.
        const size_t e = copy.find_first_of("eE");
        // Only the digits before the exponent count: 0e5 is a true zero and passes, 1e-400 has a 1
        // and is refused.
        if (copy.substr(0, e).find_first_of("123456789") != std::string::npos) return false;
    }
    out = d;
    return true;
}

std::string formatNumber(double v) {
    std::string s;
    appendNumber(s, v);
    return s;
}

namespace {
// Length of the well-formed UTF-8 sequence at s[i], or 0: overlong forms,
// surrogates and code points past U+10FFFF are not well formed.
size_t utf8Length(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c == 0xE0)
        n = 3, lo = 0xA0;
    else if (c == 0xED)
        n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF)
        n = 3;
    else if (c == 0xF0)
        n = 4, lo = 0x90;
    else if (c == 0xF4)
        n = 4, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3)
        n = 4;
    else
        return 0;
    // The length test comes first so that no byte past the end is read. The narrowed ranges do the
    // rest: E0 80 80 is overlong and fails lo, ED A0 80 would be surrogate U+D800 and fails hi.
    if (i + n > s.size() || at(i + 1) < lo || at(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    return n;
}
}  // namespace

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // Outside text may not be UTF-8; a byte that is not stays out of
            // the line, which must read back as JSON.
            const size_t n = utf8Length(s, i);
            if (n == 0) {
                out += "\\ufffd";
                // Moves on by one byte only, so a good sequence right after a bad byte is kept.
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

// Numbers that are not finite come out as null, which parseJsonObject does not take back.
std::string toJson(const KeyValueMap& map) {
    std::string out = "{";
    bool first = true;
    for (const auto& [k, v] : map.entries()) {
        if (!first) out += ',';
        first = false;
        appendJsonString(out, k);
        out += ':';
        if (const auto* s = std::get_if<std::string>(&v))
            appendJsonString(out, *s);
        else
            appendNumber(out, std::get<double>(v));
    }
    out += '}';
    return out;
}

namespace {

// One forward pass over text it only views, so the text must outlive the reader. pos_ never passes
// the end; on success the bool methods leave it just behind what they consumed, and object() skips
// the white space between them.
class Reader {
public:
    explicit Reader(std::string_view t) : t_(t) {}

    std::optional<KeyValueMap> object() {
        KeyValueMap map;
        if (t_.size() > kMaxEventBytes) return fail("text longer than " + std::to_string(kMaxEventBytes) + " bytes");
        ws();
        if (!eat('{')) return fail("expected '{'");
        ws();
        if (eat('}')) return end(std::move(map));
        for (;;) {
            ws();
            std::string key;
            // After a comma a key must follow, so {"a":1,} fails here.
            if (!string(key)) return std::nullopt;
            ws();
            if (!eat(':')) return fail("expected ':'");
            ws();
            // A repeated key still passes when the map is full, because set() replaces its value
            // and adds nothing.
            if (map.size() == kMaxEventKeys && !map.has(key))
                return fail("more than " + std::to_string(kMaxEventKeys) + " keys");
            if (peek() == '"') {
                std::string v;
                if (!string(v)) return std::nullopt;
                map.set(std::move(key), std::move(v));
            } else {
                double d;
                if (!number(d)) return std::nullopt;
                map.set(std::move(key), d);
            }
            ws();
            if (eat(',')) continue;
            if (eat('}')) return end(std::move(map));
            return fail("expected ',' or '}'");
        }
    }

    std::string error;

private:
    std::optional<KeyValueMap> end(KeyValueMap map) {
        ws();
        if (pos_ != t_.size()) return fail("text after the object");
        return map;
    }
    // Keeps the first reason. Methods that return bool put false after a comma, since nullopt does
    // not convert to it.
    std::nullopt_t fail(const std::string& why) {
        if (error.empty()) error = why + " at offset " + std::to_string(pos_);
        return std::nullopt;
    }
    // The null returned at the end matches none of the characters tested for, so callers need no
    // separate end check.
    char peek() const { return pos_ < t_.size() ? t_[pos_] : '\0'; }
    bool eat(char c) {
        if (pos_ < t_.size() && t_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void ws() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\t' || t_[pos_] == '\n' || t_[pos_] == '\r'))
            ++pos_;
    }
    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    bool hex4(unsigned& v) {
        // Written as a subtraction because pos_ is at most the size, so it cannot wrap.
        if (t_.size() - pos_ < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i) {
            int h = hex(t_[pos_ + i]);
            if (h < 0) return false;
            v = v * 16 + static_cast<unsigned>(h);
        }
        pos_ += 4;
        return true;
    }
    // Packs six bits into each byte after the first: U+00E9 becomes C3 A9. The caller has already
    // ruled out lone surrogates.
    static void utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool string(std::string& out) {
        if (!eat('"')) return fail("expected a string"), false;
        while (pos_ < t_.size()) {
            char c = t_[pos_++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return fail("control character in a string"), false;
            if (static_cast<unsigned char>(c) >= 0x80) {
                // JSON text is UTF-8: what is not would not be written back.
                const size_t n = utf8Length(t_, pos_ - 1);
                if (n == 0) return fail("a string that is not UTF-8"), false;
                out.append(t_.substr(pos_ - 1, n));
                // c is already consumed, so only n - 1 bytes remain to skip.
                pos_ += n - 1;
                continue;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves nothing to escape and ends as an
            // unterminated string.
            if (pos_ >= t_.size()) break;
            char e = t_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp;
                    if (!hex4(cp)) return fail("bad \\u escape"), false;
                    if (cp >= 0xD800 && cp < 0xDC00) {
                        unsigned lo;
                        if (!(eat('\\') && eat('u') && hex4(lo) && lo >= 0xDC00 && lo < 0xE000))
                            return fail("unpaired surrogate"), false;
                        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
                        // 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    } else if (cp >= 0xDC00 && cp < 0xE000) {
                        return fail("unpaired surrogate"), false;
                    }
                    utf8(out, cp);
                    break;
                }
                default: return fail("bad escape"), false;
            }
        }
        return fail("unterminated string"), false;
    }
    // Checks the stricter JSON grammar before readNumber, which would also take .5 or 5. on its
    // own. After a leading 0 the integer part ends, so 012 stops behind the 0 and object() then
    // fails on the 1.
    bool number(double& d) {
        size_t start = pos_;
        eat('-');
        if (eat('0')) {
        } else if (peek() >= '1' && peek() <= '9') {
            while (peek() >= '0' && peek() <= '9') ++pos_;
        } else {
            return fail("expected a string or a number"), false;
        }
        if (eat('.')) {
            if (!(peek() >= '0' && peek() <= '9')) return fail("bad number"), false;
            while (peek() >= '0' && peek() <= '9') ++pos_;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!(peek() >= '0' && peek() <= '9')) return fail("bad number"), false;
            while (peek() >= '0' && peek() <= '9') ++pos_;
        }
        // The form is right by now, so a refusal means the value does not fit, as with 1e400, or
        // the text is longer than readNumber takes.
        if (!readNumber(t_.substr(start, pos_ - start), d)) return fail("number out of range"), false;
        return true;
    }

    std::string_view t_;
    size_t pos_ = 0;
};

}  // namespace

std::optional<KeyValueMap> parseJsonObject(std::string_view text, std::string* error) {
    Reader r(text);
    auto map = r.object();
    if (!map && error) *error = r.error;
    return map;
}

void JsonObject::key(std::string_view k) {
    // out_ starts as a lone brace, so anything longer already has a member and needs a comma.
    if (out_.size() > 1) out_ += ',';
    appendJsonString(out_, k);
    out_ += ':';
}
JsonObject& JsonObject::str(std::string_view k, std::string_view v) {
    key(k);
    appendJsonString(out_, v);
    return *this;
}
JsonObject& JsonObject::num(std::string_view k, double v) {
    key(k);
    appendNumber(out_, v);
    return *this;
}
JsonObject& JsonObject::boolean(std::string_view k, bool v) {
    key(k);
    out_ += v ? "true" : "false";
    return *this;
}
JsonObject& JsonObject::null(std::string_view k) {
    key(k);
    out_ += "null";
    return *this;
}
JsonObject& JsonObject::raw(std::string_view k, std::string_view json) {
    key(k);
    // Goes in unchecked and unescaped: the caller must pass a complete JSON value.
    out_ += json;
    return *this;
}
// Callable only on an rvalue, because it moves the text out and leaves the builder spent; until
// then text() lacks the closing brace.
std::string JsonObject::done() && {
    out_ += '}';
    return std::move(out_);
}

}  // namespace mc::rt
