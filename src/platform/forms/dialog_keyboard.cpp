#include "platform/forms/dialog_keyboard.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

void CollectUsable(const TWinControl& parent, std::vector<TWinControl*>& controls) {
    for (TWinControl* child : parent.ControlsOf<TWinControl>()) {
        if (child->Visible() && child->Enabled()) {
            controls.push_back(child);
            CollectUsable(*child, controls);
        }
    }
}

std::vector<TWinControl*> UsableControls(const TWinControl& parent) {
    std::vector<TWinControl*> controls;
    CollectUsable(parent, controls);
    return controls;
}

LRESULT DialogCode(TWinControl& control) {
    return ::SendMessageA(control.Handle(), WM_GETDLGCODE, 0, 0);
}

bool IsButton(TWinControl* control) {
    return DialogCode(*control) & DLGC_BUTTON;
}

/// Focuses the first control that is `wanted` after `from`, going round.
bool FocusNext(std::vector<TWinControl*> controls, TWinControl& from, bool forward, auto wanted) {
    if (!forward) {
        std::ranges::reverse(controls);
    }
    if (const auto place = std::ranges::find(controls, &from); place != controls.end()) {
        std::rotate(controls.begin(), std::next(place), controls.end());
    }
    const auto next = std::ranges::find_if(controls, wanted);
    if (next == controls.end()) {
        return false;
    }
    DialogKeyboard::Focus(**next);
    return true;
}

bool MarksLetter(std::string_view caption, char letter) {
    for (std::size_t at = 0; at + 1 < caption.size(); at += CharLength(caption, at)) {
        if (caption[at] == '&' && caption[++at] != '&') {
            return AnsiCompareText(caption.substr(at, CharLength(caption, at)), {&letter, 1}) == 0;
        }
    }
    return false;
}

}  // namespace

bool DialogKeyboard::Handle(TWinControl& focused, const TMessage& message) {
    const auto character = static_cast<char>(message.WParam);
    switch (message.Id) {
    case WM_KEYDOWN:
        return KeyDown(focused, message.WParam);
    case WM_SYSCHAR:
        return Accelerator(focused, character);
    case WM_CHAR:
        if (character == VK_TAB || character == VK_RETURN || character == VK_ESCAPE) {
            // The key has done its work already; an edit would beep at the character.
            return !focused.WantsKey(message.WParam);
        }
        return IsButton(&focused) && Accelerator(focused, character);
    default:
        return false;
    }
}

void DialogKeyboard::Focus(TWinControl& control) {
    if ((DialogCode(control) & (DLGC_HASSETSEL | DLGC_WANTALLKEYS)) == DLGC_HASSETSEL) {
        control.Send(EM_SETSEL, 0, -1);
    }
    control.SetFocus();
}

std::vector<TWinControl*> DialogKeyboard::TabStops(const TWinControl& parent) {
    std::vector<TWinControl*> controls = UsableControls(parent);
    std::erase_if(controls, [](const TWinControl* control) { return !control->TabStop(); });
    return controls;
}

bool DialogKeyboard::KeyDown(TWinControl& focused, WPARAM key) {
    switch (key) {
    case VK_TAB:
        return FocusNext(UsableControls(focused.Root()), focused, ::GetKeyState(VK_SHIFT) >= 0, &TWinControl::TabStop);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return focused.Parent() && IsButton(&focused) &&
               FocusNext(UsableControls(*focused.Parent()), focused, key == VK_RIGHT || key == VK_DOWN, IsButton);
    case VK_RETURN:
    case VK_ESCAPE:
        return !focused.WantsKey(key) && std::ranges::any_of(UsableControls(focused.Root()), [&](TWinControl* control) {
            return control->DialogKey(key);
        });
    default:
        return false;
    }
}

bool DialogKeyboard::Accelerator(TWinControl& focused, char letter) {
    return std::ranges::any_of(UsableControls(focused.Root()), [&](TWinControl* control) {
        return MarksLetter(control->Caption(), letter) && control->Accelerate();
    });
}

}  // namespace lingotrove
