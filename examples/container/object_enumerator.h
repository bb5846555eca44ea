#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "container/extender.h"

namespace container {

/// Enumerates the objects that were on a form when it was made, passing over those unloaded since.
class ObjectEnumerator final : public Implements<IEnumUnknown> {
public:
    explicit ObjectEnumerator(std::vector<ComPtr<Extender>> controls, std::size_t position = 0)
        : m_controls(std::move(controls)), m_position(position) {}

    STDMETHODIMP Next(ULONG wanted, IUnknown** objects, ULONG* delivered) override;
    STDMETHODIMP Skip(ULONG count) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumUnknown** copy) override;

private:
    /// Null at the end.
    Extender* Advance();

    std::vector<ComPtr<Extender>> m_controls;
    std::size_t m_position;
};

}  // namespace container
