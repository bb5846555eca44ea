#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "activex/automation/com_object.h"
#include "platform/base/guard.h"

namespace lingotrove {

/// A COM enumerator over its own copy of a list. `HandOut` makes of an item the element that a caller gets and owns.
/// It keeps its owner alive, and passes to it every request for another interface.
template <typename Enumerator, typename Item, auto HandOut>
class SnapshotEnumerator final : public ComObject<Enumerator> {
public:
    using Element = decltype(HandOut(std::declval<Item>()));

    SnapshotEnumerator(ComPtr<IUnknown> owner, std::vector<Item> items, std::size_t position)
        : m_owner(std::move(owner)), m_items(std::move(items)), m_position(position) {}

    static HRESULT Create(IUnknown* owner, const std::vector<Item>& items, std::size_t position, Enumerator** made) {
        if (!made) {
            return E_POINTER;
        }
        *made = nullptr;
        return Guard([&] { *made = MakeCom<SnapshotEnumerator>(owner, items, position).Detach(); }) ? S_OK : E_FAIL;
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return iid == __uuidof(Enumerator) ? ComObject<Enumerator>::QueryInterface(iid, object)
                                           : m_owner->QueryInterface(iid, object);
    }

    STDMETHODIMP Next(ULONG count, Element* elements, ULONG* fetched) override {
        if (!elements) {
            return E_POINTER;
        }
        const auto first = m_items.begin() + m_position;
        Skip(count);
        const ULONG delivered = std::transform(first, m_items.begin() + m_position, elements, HandOut) - elements;
        if (fetched) {
            *fetched = delivered;
        }
        return delivered == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG count) override {
        // A count that a Visual Basic host takes for a negative one moves nothing.
        if (static_cast<LONG>(count) < 0) {
            return S_OK;
        }
        const std::size_t left = m_items.size() - m_position;
        m_position += std::min<std::size_t>(count, left);
        return count <= left ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        m_position = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Enumerator** copy) override { return Create(m_owner.Get(), m_items, m_position, copy); }

private:
    ComPtr<IUnknown> m_owner;
    std::vector<Item> m_items;
    std::size_t m_position;
};

}  // namespace lingotrove
