// Key-value maps, JSON text and the shortest number form shared by the
// trace, the debug log and the ad network's events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace mc::rt {

// A value in an asynchronous message: ad events carry strings and numbers.
using KeyValue = std::variant<std::string, double>;

// Keeps the keys in arrival order so that log lines replay byte for byte;
// an index finds a key without a scan.
class KeyValueMap {
public:
    void set(std::string key, KeyValue value);
    bool has(std::string_view key) const { return find(key) != nullptr; }
    const KeyValue* find(std::string_view key) const;
    // The value as text when it is a string, else nothing.
    const std::string* text(std::string_view key) const;
    const std::vector<std::pair<std::string, KeyValue>>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, KeyValue>> entries_;
    std::unordered_map<std::string, size_t> index_;
};

// Shortest text that reads back as the same double; integers have no point.
std::string formatNumber(double v);
void appendNumber(std::string& out, double v);
// Reads the whole text as a finite double: [-]digits[.digits][e[+-]digits].
// False for anything else and for a value too large or too small for a double.
bool readNumber(std::string_view text, double& out);
// Appends s as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view s);
std::string toJson(const KeyValueMap& map);

// Reads one JSON object whose values are strings or numbers (the ad event
// form). On failure returns nothing and sets error to a short reason. A real
// event is a few hundred bytes of a few keys; text or maps far beyond that
// are refused before they cost time or memory.
inline constexpr size_t kMaxEventBytes = 16384;
inline constexpr size_t kMaxEventKeys = 256;
std::optional<KeyValueMap> parseJsonObject(std::string_view text, std::string* error);

// Builds one JSON object, keys in the order they are added.
class JsonObject {
public:
    JsonObject& str(std::string_view key, std::string_view v);
    JsonObject& num(std::string_view key, double v);
    JsonObject& boolean(std::string_view key, bool v);
    JsonObject& null(std::string_view key);
    JsonObject& raw(std::string_view key, std::string_view json);
    std::string done() &&;
    const std::string& text() const { return out_; }
    bool empty() const { return out_.size() == 1; }

private:
    void key(std::string_view k);
    std::string out_ = "{";
};

}  // namespace mc::rt
