#include "platform/forms/form.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/handles.h"
#include "platform/forms/application.h"
#include "platform/forms/button.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/edit.h"
#include "platform/forms/group_box.h"
#include "platform/forms/label.h"
#include "platform/forms/memo.h"
#include "support/gui.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

UniqueWindow MakeHostWindow() {
    return UniqueWindow(::CreateWindowExA(0, "#32770", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300,
                                          nullptr, nullptr, nullptr, nullptr));
}

struct SampleForm : TForm {
    SampleForm() {
        SetClientSize(300, 200);
        prompt.FocusControl = &edit;
        hidden.Hide();
        ok.SetDefault(true);
        ok.ModalResult = mrOk;
        cancel.Cancel = true;
        cancel.ModalResult = mrCancel;
    }

    TGroupBox& group = Add<TGroupBox>({"Group", "Group", {8, 8, 280, 150}});
    TLabel& prompt = group.Add<TLabel>({"Prompt", "R&&D &name:", {8, 20}});
    TEdit& edit = group.Add<TEdit>({"Edit", "text", {100, 16}});
    TButton& hidden = group.Add<TButton>({"Hidden", "&Hidden", {}});
    TComboBox& combo = group.Add<TComboBox>({"Combo", "", {100, 40}});
    TMemo& memo = group.Add<TMemo>({"Memo", "", {100, 64, 120, 40}});
    TCheckBox& check = group.Add<TCheckBox>({"Check", "&Save", {8, 120}});
    TButton& ok = Add<TButton>({"OK", "OK", {100, 170}});
    TButton& cancel = Add<TButton>({"Cancel", "Cancel", {200, 170}});
};

bool HasFocus(TWinControl& control) {
    return ::GetFocus() == control.Handle() || ::IsChild(control.Handle(), ::GetFocus());
}

TEST(Form, IsModalOverTheHostAndGivesTheFocusBack) {
    const UniqueWindow host = MakeHostWindow();
    const UniqueWindow disabled = MakeHostWindow();
    ::EnableWindow(disabled.get(), FALSE);
    HWND field = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 9, 9, host.get(), {}, {}, {});
    ::SetFocus(field);

    SampleForm form;
    int clicks = 0;
    form.ok.OnClick = [&](TComponent&) { form.ModalResult = ++clicks == 1 ? mrNone : form.ModalResult; };
    const OnNextWindow user([&](HWND window) {
        EXPECT_FALSE(::IsWindowEnabled(host.get()));
        EXPECT_EQ(::GetWindow(window, GW_OWNER), host.get());
        EXPECT_TRUE(HasFocus(form.edit));
        EXPECT_RAISES(form.ShowModal(), EInvalidOperation, "Cannot make a visible window modal");
        PressButton(window, "OK");
        EXPECT_EQ(form.ModalResult, mrNone);
        PressButton(window, "OK");
    });
    EXPECT_EQ(form.ShowModal(), mrOk);

    EXPECT_FALSE(::IsWindowVisible(form.Handle()));
    EXPECT_TRUE(::IsWindowEnabled(host.get()));
    EXPECT_FALSE(::IsWindowEnabled(disabled.get()));
    EXPECT_EQ(::GetFocus(), field);
}

TEST(Form, IsCancelledByWhateverElseEndsItsModalLoop) {
    std::unique_ptr<SampleForm> form;
    UniqueWindow host;
    const std::vector<std::function<void(HWND)>> endings{
        [](HWND window) { ::SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); },
        [](HWND) { PressKey(VK_ESCAPE); },
        [&](HWND) { host.reset(); },
        [&](HWND window) {
            form->ok.OnClick = [&](TComponent&) { form.reset(); };
            PressButton(window, "OK");
        },
        [](HWND) { ::PostQuitMessage(7); },
    };
    for (const auto& ending : endings) {
        host = MakeHostWindow();
        form = std::make_unique<SampleForm>();
        const OnNextWindow user(ending);
        EXPECT_EQ(form->ShowModal(), mrCancel);
        EXPECT_TRUE(!host || ::IsWindowEnabled(host.get()));
    }

    MSG quit{};
    while (::GetMessageA(&quit, nullptr, 0, 0) > 0) {
        ::DispatchMessageA(&quit);
    }
    EXPECT_EQ(quit.wParam, 7U);
}

TEST(Form, AnswersTheDialogKeysInsideAForeignWindowAndLoop) {
    const UniqueWindow host = MakeHostWindow();
    SampleForm form;
    form.SetParentWindow(host.get());
    form.Show();
    form.SetFocus();
    const auto post = [](UINT key) {
        ::PostMessageA(::GetFocus(), WM_KEYDOWN, key, 1);
        PumpMessages();
    };

    for (TWinControl* stop : std::initializer_list<TWinControl*>{&form.edit, &form.combo, &form.memo, &form.check,
                                                                 &form.ok, &form.cancel, &form.edit}) {
        EXPECT_TRUE(HasFocus(*stop)) << stop->Name;
        post(VK_TAB);
    }
    post(VK_RETURN);
    EXPECT_EQ(std::exchange(form.ModalResult, mrNone), mrOk);

    form.memo.SetFocus();
    post(VK_RETURN);
    EXPECT_EQ(form.ModalResult, mrNone);
    EXPECT_EQ(form.memo.Text(), "\r\n");

    form.cancel.SetFocus();
    post(VK_RETURN);
    EXPECT_EQ(form.ModalResult, mrCancel);
}

TEST(Form, FollowsAcceleratorsAndShiftTab) {
    SampleForm form;
    form.hidden.ModalResult = mrAbort;
    form.Show();

    PressKey(VK_TAB, true);
    EXPECT_TRUE(HasFocus(form.cancel));
    PressAlt('d');
    PressAlt('h');
    EXPECT_TRUE(HasFocus(form.cancel));
    EXPECT_EQ(form.ModalResult, mrNone);
    PressAlt('S');
    EXPECT_TRUE(form.check.Checked());
    PressAlt('n');
    EXPECT_TRUE(HasFocus(form.edit));
    EXPECT_EQ(::SendMessageA(form.edit.Handle(), EM_GETSEL, 0, 0), MAKELRESULT(0, 4));
}

TEST(Form, KeepsItsStateWhenItsForeignParentIsDestroyed) {
    UniqueWindow host = MakeHostWindow();
    SampleForm form;
    form.SetParentWindow(host.get());
    form.Show();
    ::SetWindowTextA(form.edit.Handle(), "typed");
    PressButton(form.Handle(), "&Save");

    host.reset();
    EXPECT_FALSE(form.edit.HandleAllocated());
    host = MakeHostWindow();
    form.SetParentWindow(host.get());

    EXPECT_EQ(::GetParent(form.Handle()), host.get());
    EXPECT_EQ(form.Bounds(), (TBounds{0, 0, 300, 200}));
    EXPECT_THAT(TextsOf(host.get()), ElementsAre("Group", "R&&D &name:", "typed", "&Save", "OK", "Cancel"));
    EXPECT_EQ(::SendMessageA(form.check.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST(Form, HandsAHandlersFailureToTheApplication) {
    SampleForm form;
    form.Show();
    std::vector<std::string> reports;
    Application().OnException = [&](TObject*, const std::exception& error) { reports.emplace_back(error.what()); };
    form.ok.OnClick = [](TComponent&) { throw Exception("Clicked"); };
    form.edit.OnChange = [&](TComponent& sender) {
        form.Destroy(sender);
        throw Exception("Gone");
    };

    PressButton(form.Handle(), "OK");
    ::SetWindowTextA(form.edit.Handle(), "new");

    EXPECT_THAT(reports, ElementsAre("Clicked", "Gone"));
    EXPECT_THAT(TextsOf(form.Handle()), ElementsAre("Group", "R&&D &name:", "&Save", "OK", "Cancel"));
}

TEST(Form, PassesItsFontToControlsThatHaveNoneOfTheirOwn) {
    SampleForm form;
    form.Handle();
    form.ok.Font().SetStyle({fsBold});
    form.edit.Font().SetCharset(HEBREW_CHARSET);
    const int promptWidth = form.prompt.Width();

    form.Font().SetHeight(-22);

    LOGFONTA shown{};
    ::GetObjectA(reinterpret_cast<HFONT>(::SendMessageA(form.edit.Handle(), WM_GETFONT, 0, 0)), sizeof shown, &shown);
    EXPECT_EQ(shown.lfHeight, -22);
    EXPECT_GT(form.prompt.Width(), promptWidth);
    EXPECT_EQ(form.ok.Font().Height(), -11);
    form.ok.SetParentFont(true);
    EXPECT_EQ(form.ok.Font().Data(), form.Font().Data());
}

TEST(Form, ScalesItsClientAreaControlsAndFontsWithOrWithoutAWindow) {
    for (const bool withWindow : {false, true}) {
        SampleForm form;
        form.ok.Font().SetStyle({fsBold});
        if (withWindow) {
            form.Handle();
        }
        const TBounds before = form.Bounds();

        form.ScaleBy(2, 1);
        EXPECT_EQ(form.ClientWidth(), 600);
        EXPECT_EQ(form.memo.Bounds(), (TBounds{200, 128, 240, 80}));
        EXPECT_EQ(form.edit.Font().Height(), -22);
        EXPECT_EQ(form.ok.Font().Height(), -22);

        form.ScaleBy(1, 2);
        EXPECT_EQ(form.Bounds(), before);
        EXPECT_EQ(BoundsOf(form.memo.Handle()).right, 220);
        EXPECT_EQ(form.ClientHeight(), 200);
    }
}

TEST(Form, PaintsIntoAForeignContextWhileHidden) {
    TForm form;
    form.SetColor(clBlue);
    form.Add<TLabel>({"", "", {10, 10, 10, 10}}).SetColor(clGray);
    const UniqueGdiObject<HBITMAP> bitmap(::CreateBitmap(50, 50, 1, 32, nullptr));
    const UniqueDC context(::CreateCompatibleDC(nullptr));
    ::SelectObject(context.get(), bitmap.get());
    ::PatBlt(context.get(), 0, 0, 50, 50, WHITENESS);

    form.PaintTo(context.get(), 20, 20);

    EXPECT_EQ(::GetPixel(context.get(), 19, 19), clWhite);
    EXPECT_EQ(::GetPixel(context.get(), 29, 29), clBlue);
    EXPECT_EQ(::GetPixel(context.get(), 30, 30), clGray);
    EXPECT_EQ(::GetPixel(context.get(), 40, 40), clBlue);
}

}  // namespace
}  // namespace lingotrove::test
