#pragma once

#include <map>

#include "activex/control/control_interface.h"

namespace lingotrove {

/// Names the property pages of a control.
class TSpecifyPropertyPages final : public ControlInterface<ISpecifyPropertyPages> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetPages(CAUUID* pages) override;
};

/// Serves the container's property browser. The cookie of a predefined value is its place in the list last offered
/// for that property, which is kept, so that what is picked is what was shown whatever the list would be now.
class TPerPropertyBrowsing final : public ControlInterface<IPerPropertyBrowsing> {
public:
    using ControlInterface::ControlInterface;

    STDMETHODIMP GetDisplayString(DISPID id, BSTR* text) override;
    STDMETHODIMP MapPropertyToPage(DISPID id, CLSID* page) override;
    STDMETHODIMP GetPredefinedStrings(DISPID id, CALPOLESTR* strings, CADWORD* cookies) override;
    STDMETHODIMP GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) override;

private:
    std::map<DISPID, PredefinedValues> m_offered;
};

}  // namespace lingotrove
