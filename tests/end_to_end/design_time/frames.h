#pragma once

#include <ocidl.h>

#include <functional>
#include <string>
#include <vector>

#include "end_to_end/environment.h"

namespace lingotrove::test {

/// The pages that a control names, in its order.
std::vector<CLSID> PagesOf(const ActiveXControl& control);

/// One page in a window of its own, as a host with its own property frame shows it.
class HostedPage {
public:
    explicit HostedPage(REFCLSID page);

    /// Opens one of a control's pages for it.
    HostedPage(const ActiveXControl& control, std::size_t index);

    void Edit(const ActiveXControl& control) const;
    /// Gives the page several controls at once, as a designer does with the controls that are selected.
    void Edit(const std::vector<const ActiveXControl*>& controls) const;

    /// Activates and shows the page in a new window; the one that it was in is destroyed first.
    HRESULT Open();

    HWND Window() const { return m_window.get(); }
    HWND Field() const;
    HWND List(int index) const;

    ComPtr<IPropertyPage> Page;
    std::string Title;

private:
    Unique<HWND, &::DestroyWindow> m_window;
};

/// Opens the system's property frame by the control's verb, hands each tab in turn to `edit`, and presses OK.
void EditInSystemFrame(const ActiveXControl& control, const std::function<void(int tab, HWND page)>& edit);

}  // namespace lingotrove::test
