#pragma once

#include "container/form.h"

namespace sample {

/// The `Tag` of a control that shows data, which is not to be translated.
inline constexpr char kDataTag[] = "data";

/// The form as its designer laid it out, in English. It knows nothing of other languages.
class OrderForm {
public:
    OrderForm();

    container::Form Form{"frmOrder", "Tea Shop", {.Width = 586, .Height = 372}};
    container::Extender* Languages = nullptr;
    container::Extender* Name = nullptr;
    container::Extender* Date = nullptr;
    container::Extender* Total = nullptr;
    container::Extender* PlaceOrder = nullptr;
    container::Menu* Dialogs = nullptr;
    container::Menu* About = nullptr;

private:
    void AddMenus();
    void AddHeading();
    void AddCustomer();
    void AddDelivery();
    void AddBasket();
    void AddButtons();

    container::Extender* m_city = nullptr;
};

}  // namespace sample
