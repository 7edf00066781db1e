#include "runtime/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace mc::rt {

void KeyValueMap::set(std::string key, KeyValue value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (!added) {
        entries_[it->second].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
}

const KeyValue* KeyValueMap::find(std::string_view key) const {
    auto it = index_.find(std::string(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

const std::string* KeyValueMap::text(std::string_view key) const {
    const KeyValue* v = find(key);
    return v ? std::get_if<std::string>(v) : nullptr;
}

void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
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
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c == 0xE0) n = 3, lo = 0xA0;
    else if (c == 0xED) n = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) n = 3;
    else if (c == 0xF0) n = 4, lo = 0x90;
    else if (c == 0xF4) n = 4, hi = 0x8F;
    else if (c >= 0xF1 && c <= 0xF3) n = 4;
    else return 0;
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
            if (!string(key)) return std::nullopt;
            ws();
            if (!eat(':')) return fail("expected ':'");
            ws();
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
    std::nullopt_t fail(const std::string& why) {
        if (error.empty()) error = why + " at offset " + std::to_string(pos_);
        return std::nullopt;
    }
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
                pos_ += n - 1;
                continue;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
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
        auto res = std::from_chars(t_.data() + start, t_.data() + pos_, d);
        if (res.ec != std::errc() || !std::isfinite(d)) return fail("number out of range"), false;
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
    out_ += json;
    return *this;
}
std::string JsonObject::done() && {
    out_ += '}';
    return std::move(out_);
}

}  // namespace mc::rt
