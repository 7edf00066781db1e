// A value per screen, looked up by the current screen's name; a screen
// without a row gets nothing (or the caller's default).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mc::kit {

template <class V>
class RoomTable {
public:
    RoomTable() = default;
    explicit RoomTable(std::vector<std::pair<std::string, V>> rows) {
        for (auto& [screen, value] : rows) rows_.insert_or_assign(std::move(screen), std::move(value));
    }
    const V* find(std::string_view screen) const {
        auto it = rows_.find(screen);
        return it == rows_.end() ? nullptr : &it->second;
    }
    V valueOr(std::string_view screen, V fallback) const {
        const V* v = find(screen);
        return v ? *v : fallback;
    }
    size_t size() const { return rows_.size(); }
    const std::map<std::string, V, std::less<>>& rows() const { return rows_; }

private:
    std::map<std::string, V, std::less<>> rows_;
};

}  // namespace mc::kit
