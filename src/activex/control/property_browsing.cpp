#include "activex/control/property_browsing.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "activex/automation/bstr.h"
#include "activex/server/task_memory.h"
#include "platform/base/lists.h"

namespace lingotrove {
namespace {

/// The caller gets everything or, when memory runs out, nothing.
void HandOver(const PredefinedValues& values, CALPOLESTR& strings, CADWORD& cookies) {
    const ULONG count = values.size();
    std::vector<TaskArray<OLECHAR>> texts;
    for (const PredefinedValue& value : values) {
        texts.push_back(StringToTaskMemWide(value.Text));
    }
    auto textArray = TaskMemAllocZero<LPOLESTR>(count);
    auto cookieArray = TaskMemAllocZero<DWORD>(count);

    std::ranges::transform(texts, textArray.get(), &TaskArray<OLECHAR>::release);
    std::iota(cookieArray.get(), cookieArray.get() + count, 0);
    strings = {count, textArray.release()};
    cookies = {count, cookieArray.release()};
}

}  // namespace

STDMETHODIMP TSpecifyPropertyPages::GetPages(CAUUID* pages) {
    if (!pages) {
        return E_POINTER;
    }
    *pages = {};
    return Serve(E_OUTOFMEMORY, [&] {
        if (const std::vector<CLSID> list = Control().GetPages(); !list.empty()) {
            auto block = TaskMemAllocZero<CLSID>(list.size());
            std::ranges::copy(list, block.get());
            *pages = {list.size(), block.release()};
        }
        return S_OK;
    });
}

STDMETHODIMP TPerPropertyBrowsing::GetDisplayString(DISPID id, BSTR* text) {
    if (!text || !Control().HasDisplayString(id)) {
        return S_FALSE;
    }
    return Serve(E_FAIL, [&] { return Answer(text, MakeBstr(Control().GetDisplayString(id)).release()); });
}

STDMETHODIMP TPerPropertyBrowsing::MapPropertyToPage(DISPID id, CLSID* page) {
    const std::optional<CLSID> found = Control().FindPropertyPage(id);
    return Answer(page, found.value_or(GUID_NULL), found ? S_OK : E_NOTIMPL);
}

STDMETHODIMP TPerPropertyBrowsing::GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) {
    if (!strings || !cookies) {
        return E_POINTER;
    }
    *strings = {};
    *cookies = {};
    return Serve(E_POINTER, [&] {
        auto values = Control().GetPredefinedStrings(id);
        if (!values) {
            return E_NOTIMPL;
        }
        HandOver(*values, *strings, *cookies);
        m_offered.insert_or_assign(id, std::move(*values));
        return S_OK;
    });
}

STDMETHODIMP TPerPropertyBrowsing::GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) {
    if (!value) {
        return E_POINTER;
    }
    return Serve(E_FAIL, [&] {
        // A list that was never offered has no cookies, and one read now could have other lines.
        const auto values = m_offered.find(id);
        const int index = static_cast<int>(cookie);
        if (values == m_offered.end() || index >= std::ssize(values->second)) {
            return S_FALSE;
        }
        const PredefinedValue& chosen = ItemAt(values->second, index);
        *value = (chosen.Number ? Variant(*chosen.Number) : Variant(chosen.Text)).Detach();
        return S_OK;
    });
}

}  // namespace lingotrove
