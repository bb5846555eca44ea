#pragma once

#include <functional>

#include "activex/pages/property_page.h"

namespace lingotrove {

/// The form of a property page, which owns it.
class TPageForm : public TForm {
public:
    [[nodiscard]] ComPtr<IUnknown> KeepAlive() const override { return &m_page; }

protected:
    explicit TPageForm(TPropertyPage2& page) : m_page(page) {}

    /// Makes the page dirty. The frame hears of it, and may apply the page at once.
    void OnModified() { m_page.SetModified(); }

    /// An event handler that holds the page, which the frame may release while the handler tells it of a change or
    /// waits for a dialog.
    TNotifyEvent Handler(std::function<void()> action) {
        return [this, action = std::move(action)](TComponent& /*sender*/) {
            const ComPtr<IUnknown> alive = KeepAlive();
            action();
        };
    }

private:
    TPropertyPage2& m_page;
};

}  // namespace lingotrove
