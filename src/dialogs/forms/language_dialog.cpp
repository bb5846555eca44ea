/*
 * Runs the modal dialog in which the user picks a language, a sublanguage or a locale from a tree.
 * The exported functions differ only in the type they hand to `Select`, which refuses a closed
 * dictionary, builds the form, places it and runs it. The constructor fills the tree, translates
 * it and then sorts it, and leaves the initial selection to the first activation. What comes back
 * is the data of the selected node, so its meaning depends on how `FillLanguageTree` laid out the
 * tree for that type.
 */
#include "dialogs/forms/language_dialog.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/translator/translator.h"
#include "platform/base/scope.h"
#include "platform/forms/dialog_buttons.h"
#include "platform/forms/tree_view.h"

namespace lingotrove {
namespace {

/// By `TQoLanguageDialogType`.
constexpr std::array<std::string_view, 3> kCaptions{"Select Language", "Select Sublanguage", "Select Locale"};

// The result is kept at 0 or more, so a form larger than its area does not start off the left or
// top edge. A form 300 wide over a control at 10 with width 100 gives 10 + (100 - 300) / 2 = -90,
// which becomes 0.
void CenterFormOver(const TControl* control, TCustomForm& form) {
    const TBounds area = control ? control->Bounds() : TBounds{0, 0, Screen().Width(), Screen().Height()};
    form.SetLeft(std::max(0, area.Left + (area.Width - form.Width()) / 2));
    form.SetTop(std::max(0, area.Top + (area.Height - form.Height()) / 2));
}

class TQoLanguageDialog final : public TForm {
public:
    TQoLanguageDialog(TQoDictionary& dictionary, std::string_view caption, TQoLanguageDialogOptions options,
                      TQoLanguageDialogType type, int helpContext) {
        Name = "QoLanguageDialog";
        SetBorderStyle(bsDialog);
        SetCaption(caption.empty() ? kCaptions.at(type) : caption);
        SetClientSize(256, 257);
        Position = poDefaultPosOnly;
        // Has to be set before `AddControls`, which reads it to decide whether the Help button
        // shows.
        HelpContext = helpContext;
        AddControls();

        const int active = ActiveChoice(dictionary, type);
        FillLanguageTree(*m_tree, dictionary, type, options);
        Translate(dictionary, !options.Has(qoloUseNativeLanguage));
        // Sorting comes after the translation, so that the order is that of the translated texts.
        // `FindChoice` goes by the nodes' data and does not mind the order.
        m_tree->AlphaSort();

        // A tree that gets the focus without a selection takes its first node, so the selection comes afterwards.
        OnActivate = [this, node = FindChoice(*m_tree, type, active)](TComponent&) {
            // `node` is null when the active choice is not among the nodes listed.
            m_tree->SetSelected(node);
            // Runs once; otherwise a later activation would put the initial choice back over the
            // one the user has made since.
            OnActivate = nullptr;
        };
    }

    std::string_view ClassName() const override { return "TQoLanguageDialog"; }

    // OK without a selected node counts as a cancel: the result is false and `choice` keeps its
    // value.
    bool Execute(int& choice) {
        const TTreeNode* selected = ShowModal() == mrOk ? m_tree->Selected() : nullptr;
        if (selected) {
            choice = selected->Data;
        }
        return selected != nullptr;
    }

private:
    void AddControls() {
        m_tree = &Add<TTreeView>({"TreeView", "", {8, 8, 161, 241}});
        m_tree->OnDblClick = [this](TComponent&) {
            // A double click confirms only a node without children; on a parent it is left to open
            // or close the branch.
            if (const TTreeNode* node = m_tree->Selected(); node && node->Children().empty()) {
                ModalResult = mrOk;
            }
        };
        AddOKButton(*this, {176, 8, 75, 25});
        AddCancelButton(*this, {176, 40, 75, 25});
        AddHelpButton(*this, {176, 72, 75, 25}).SetVisible(HelpContext != 0);
    }

    void Translate(TQoDictionary& dictionary, bool withNodes) {
        auto& translator = Create<TQoTranslator>();
        translator.SetDictionary(&dictionary);
        translator.Targets.Add({"", "Hint"});
        translator.Targets.Add({"", "Caption"});
        // Native names are already in their own languages, so the tree's items are then left out
        // of the translation.
        if (withNodes) {
            translator.Targets.Add({"", "Items"});
        }
        // Only a form with a window gets the language's font and has its system menu translated.
        Handle();
        translator.Translate();
    }

    TTreeView* m_tree = nullptr;
};

bool Select(TQoLanguageDialogType type, const TControl* over, TQoDictionary& dictionary, std::string_view caption,
            TQoLanguageDialogOptions options, int helpContext, int& choice) {
    if (!dictionary.IsOpen()) {
        throw EQoLingo(
            std::string("Dictionary is not open\n\rYou must open the dictionary before you can change the ") +
            (type == qoldtLocale ? "locale" : "language"));
    }
    // Declared before the dialog, so the default cursor comes back after the dialog is gone, and
    // also when its constructor throws.
    const ScopeExit resetCursor([] { Screen().SetCursor(crDefault); });
    if (type == qoldtLocale) {
        Screen().SetCursor(crHourGlass);
    }
    TQoLanguageDialog dialog(dictionary, caption, options, type, helpContext);
    // Centring reads the form's width and height, so it has to wait until the constructor has set
    // them.
    if (!options.Has(qoloNoCenter)) {
        CenterFormOver(over, dialog);
    }
    return dialog.Execute(choice);
}

}  // namespace

bool QoSelectLanguage(const TControl* over, TQoDictionary& dictionary, std::string_view caption,
                      TQoLanguageDialogOptions options, int helpContext, int& language) {
    return Select(qoldtLanguage, over, dictionary, caption, options, helpContext, language);
}

bool QoSelectSubLanguage(const TControl* over, TQoDictionary& dictionary, std::string_view caption,
                         TQoLanguageDialogOptions options, int helpContext, int& locale) {
    return Select(qoldtSubLanguage, over, dictionary, caption, options, helpContext, locale);
}

bool QoSelectLocale(const TControl* over, TQoDictionary& dictionary, std::string_view caption,
                    TQoLanguageDialogOptions options, int helpContext, int& locale) {
    return Select(qoldtLocale, over, dictionary, caption, options, helpContext, locale);
}

}  // namespace lingotrove
