#pragma once

#include <string>

#include "activex/control/dispatch.h"
#include "activex/control/ocx_control.h"

namespace lingotrove {

/// The set properties, which a property browser shows as lists of names and edits on pages of their own.
inline constexpr DISPID kOptionsId = 98;
inline constexpr DISPID kSingleByteOptionsId = 165;

/// The events that translators and dictionaries share.
inline constexpr DISPID kLanguageChangeEvent = 6;
inline constexpr DISPID kLocaleChangeEvent = 7;

/// The base of the translator and dictionary controls: an icon while designing, with an engine component behind it.
class TLingoLangOCX : public TOcxControl {
public:
    using TOcxControl::TOcxControl;

    bool KeepsComponent() const override { return true; }
    void AdjustExtent(SIZE& size) const override;
    std::string GetDisplayString(DISPID id) const override;

protected:
    void SetUserMode(bool userMode) override;

    /// Has a set property shown by the names of its members and edited on `page`.
    void AddSetProperty(DISPID id, REFCLSID page);

    /// A handler for an event of the engine that fires one without arguments.
    auto Relay(DISPID event) {
        return [this, event](auto& /*sender*/) { FireEvent(event); };
    }
};

/// The members that translator and dictionary controls share. Without its engine such a control answers E_FAIL.
class TLingoLangDispatch : public TDispatch {
public:
    using TDispatch::TDispatch;

    const MemberTable& Members() const override;

private:
    void CheckReady() override { Component(); }
};

/// What a host puts into a property that takes an object or Nothing. Any other value ends the put as an invalid one.
ComPtr<IDispatch> ObjectPropertyValue(const Variant& value);

}  // namespace lingotrove
