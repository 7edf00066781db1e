// Table types for the content that ships with the app: sprites (boxes come
// from here, so they exist without any picture), sounds (with the words they
// say) and fonts. The data lives in content/.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mc::rt {

struct SpriteDef {
    std::string name;
    double width = 0, height = 0;
    double xorigin = 0, yorigin = 0;
    int subimages = 1;
    std::string label;  // the word drawn on the card when there is no picture
};

enum class SoundKind { Speech, Effect, Song };

struct SoundDef {
    std::string name;
    std::string words;  // what the clip says, or a description of the effect
    SoundKind kind = SoundKind::Speech;
    int asset = -1;  // asset number, where the app plays it by number
    // Rough length for back ends without clips (frames at 60 Hz).
    int estimatedFrames() const;
};

struct FontDef {
    std::string name;
    std::string family;
    int size = 48;
};

// Name lookup over a vector of rows; rows keep their order.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(std::vector<Row> rows) {
        for (auto& r : rows) add(std::move(r));
    }
    void add(Row row) {
        auto it = index_.find(row.name);
        if (it != index_.end()) {
            rows_[it->second] = std::move(row);
            return;
        }
        index_.emplace(row.name, rows_.size());
        rows_.push_back(std::move(row));
    }
    const Row* find(std::string_view name) const {
        auto it = index_.find(std::string(name));
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    const std::vector<Row>& rows() const { return rows_; }
    size_t size() const { return rows_.size(); }

private:
    std::vector<Row> rows_;
    std::unordered_map<std::string, size_t> index_;
};

class SpriteTable : public Table<SpriteDef> {
public:
    using Table::Table;
};

class SoundTable : public Table<SoundDef> {
public:
    using Table::Table;
    const SoundDef* byAsset(int asset) const;
};

using FontTable = Table<FontDef>;

}  // namespace mc::rt
