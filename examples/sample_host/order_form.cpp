/*
 * Lays out the order form in English, part by part, and keeps pointers to the controls and menus
 * that other code fills, hooks up or rewrites. Controls that show data carry kDataTag, which the
 * translator's handler in Localization looks for. The language list, the date and the total start
 * out empty and get their contents from Localization.
 */
#include "sample_host/order_form.h"

namespace sample {

using container::Extender;
using container::Menu;

namespace {

constexpr int kAlignRight = 1;

Extender* AsData(Extender& control) {
    control.Put("Tag", kDataTag);
    return &control;
}

}  // namespace

OrderForm::OrderForm() {
    AddMenus();
    AddHeading();
    AddCustomer();
    AddDelivery();
    AddBasket();
    AddButtons();
}

void OrderForm::AddMenus() {
    Menu& file = Form.AddMenu("mnuFile", "&File");
    // Name and m_city are still null when this handler is set, because AddCustomer runs later. It
    // reads them through `this` at the click, by when the constructor has filled them in.
    Form.AddMenu("mnuNew", "&New order", &file).OnClick = [this] {
        Name->Put("Text", "");
        m_city->Put("Text", "");
    };
    Form.AddMenu("mnuLine", "-", &file);
    Form.AddMenu("mnuExit", "E&xit", &file).OnClick = [this] { Form.Close(); };

    // Gets no items here; the pointer lets other code add them.
    Dialogs = &Form.AddMenu("mnuDialogs", "&Dialogs");

    Menu& help = Form.AddMenu("mnuHelp", "&Help");
    About = &Form.AddMenu("mnuAbout", "&About...", &help);
}

void OrderForm::AddHeading() {
    Extender& heading = Form.Add("Label", "lblHeading", "Your order", {16, 12, 266, 30});
    heading.Get("Font").Put("Size", 15);
    Form.Add("Label", "lblLanguage", "&Language:", {298, 20, 98, 18}).Put("Alignment", kAlignRight);
    Languages = &Form.Add("ComboBox", "cboLanguage", "", {404, 16, 160, 160});
}

void OrderForm::AddCustomer() {
    Extender* frame = &Form.Add("Frame", "fraCustomer", "Customer", {16, 54, 266, 98});
    // Placed from the frame's own corner: 14 here and 16 for the frame put the label 30 from the
    // left of the form.
    Form.Add("Label", "lblName", "&Name:", {14, 29, 84, 18}, frame);
    Name = AsData(Form.Add("TextBox", "txtName", "Ada Lindqvist", {102, 25, 150, 22}, frame));
    Form.Add("Label", "lblCity", "&City:", {14, 63, 84, 18}, frame);
    m_city = AsData(Form.Add("TextBox", "txtCity", "Uppsala", {102, 59, 150, 22}, frame));
}

void OrderForm::AddDelivery() {
    Extender* frame = &Form.Add("Frame", "fraDelivery", "Delivery", {16, 162, 266, 108});
    Form.Add("OptionButton", "optDelivery(0)", "&Standard", {14, 24, 238, 20}, frame).Put("Value", true);
    Form.Add("OptionButton", "optDelivery(1)", "&Express", {14, 48, 238, 20}, frame);
    Form.Add("CheckBox", "chkGift", "&Gift wrap", {14, 76, 238, 20}, frame).Put("Value", true);
}

void OrderForm::AddBasket() {
    Extender* frame = &Form.Add("Frame", "fraBasket", "Basket", {298, 54, 266, 216});
    Extender& items = Form.Add("ListBox", "lstItems", "", {14, 25, 238, 120}, frame);
    for (const char* item : {"Green tea", "Black tea", "Teapot", "Two cups"}) {
        items.Call("AddItem", item);
    }

    Form.Add("Label", "lblDate", "Date:", {14, 158, 58, 18}, frame);
    // The label beside it, lblDate, has no tag and is translated, while this one holds a formatted
    // date that must stay as written.
    Date = AsData(Form.Add("Label", "lblDateValue", "", {74, 158, 178, 18}, frame));
    Form.Add("Label", "lblTotal", "Total:", {14, 185, 58, 18}, frame);
    Total = AsData(Form.Add("Label", "lblTotalValue", "", {74, 185, 178, 18}, frame));
    Date->Put("Alignment", kAlignRight);
    Total->Put("Alignment", kAlignRight);
    Total->Get("Font").Put("Bold", true);
}

void OrderForm::AddButtons() {
    PlaceOrder = &Form.Add("CommandButton", "cmdOrder", "&Place order", {332, 284, 112, 28});
    Form.Add("CommandButton", "cmdClose", "Close", {452, 284, 112, 28}).OnClick = [this] { Form.Close(); };
}

}  // namespace sample
