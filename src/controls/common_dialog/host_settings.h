#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "activex/automation/late_binding.h"

namespace lingotrove {

/// The host's common-dialog or printer object, as a bag of settings. One that cannot be read is 0, false or empty, and
/// one that cannot be written is left at that.
class HostSettings {
public:
    explicit HostSettings(ComPtr<IDispatch> object) : m_object(std::move(object)) {}

    int Int(std::string_view name) const { return Get<int>(name); }
    bool Bool(std::string_view name) const { return Get<bool>(name); }
    std::string Str(std::string_view name) const { return Get<std::string>(name); }
    DWORD Flags() const { return Int("Flags"); }

    void Put(std::string_view name, const Variant& value) const { DispInvokePut(m_object.Get(), name, {value}); }

    /// Whether the call of a method succeeded.
    bool Call(std::string_view name) const { return SUCCEEDED(DispCall(m_object.Get(), name)); }

    bool Has(std::string_view name) const {
        DISPID id = DISPID_UNKNOWN;
        return SUCCEEDED(DispGetIDOfName(m_object.Get(), name, id));
    }

private:
    template <typename T>
    T Get(std::string_view name) const {
        return DispGet<T>(m_object.Get(), name).value_or(T{});
    }

    ComPtr<IDispatch> m_object;
};

}  // namespace lingotrove
