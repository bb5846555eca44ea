#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/strings.h"

namespace lingotrove {

/// What a sorted list does with a line that it already holds.
enum TDuplicates : std::uint8_t { dupIgnore, dupAccept, dupError };

/// Lines held in memory.
class TStringList : public TStrings {
public:
    std::string_view ClassName() const override { return "TStringList"; }

    int Count() const override { return static_cast<int>(m_items.size()); }
    std::string Get(int index) const override;
    void Put(int index, std::string_view text) override;
    int Object(int index) const override;
    void PutObject(int index, int object) override;
    void Insert(int index, std::string_view text) override;
    void Delete(int index) override;
    void Clear() override { m_items.clear(); }
    int Add(std::string_view text) override;

    /// A sorted list keeps its order by itself, so `Put` and `Insert` raise `EListError` on it.
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);

    TDuplicates Duplicates = dupIgnore;

private:
    struct Item {
        std::string text;
        int object = 0;
    };

    void CheckUnsorted() const;

    std::vector<Item> m_items;
    bool m_sorted = false;
};

}  // namespace lingotrove
