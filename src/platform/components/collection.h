#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/lists.h"
#include "platform/components/persistent.h"

namespace lingotrove {

/// A published list of objects that have published properties of their own, such as the panels of a status bar.
class TCollection : public TPersistent {
public:
    std::string_view ClassName() const override { return "TCollection"; }

    virtual int Count() const = 0;
    virtual TPersistent& Item(int index) const = 0;
};

/// A collection that owns items of one class.
template <typename T>
class Collection : public TCollection {
public:
    int Count() const override { return static_cast<int>(m_items.size()); }
    TPersistent& Item(int index) const override { return (*this)[index]; }
    T& operator[](int index) const { return *ItemAt(m_items, index); }

    template <typename... Arguments>
    T& Add(Arguments&&... arguments) {
        return *m_items.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

}  // namespace lingotrove
