/*
 * Puts a dictionary's translations into the title, labels, buttons, column headers and tooltips of
 * a system dialog. TranslateDialog walks through the windows below the dialog and picks a caption
 * for each from the table it was given. All translating goes through WithDictionary, which does
 * nothing if the dictionary is gone and has only the first failure reported.
 */
#include "dialogs/common/dialog_translator.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "engine/dictionary/dictionary.h"
#include "platform/base/guard.h"
#include "platform/base/text.h"
#include "platform/base/window_info.h"

namespace lingotrove {
namespace {

// The push can throw, and an exception must not pass through the system's enumeration. Returning
// FALSE would end the enumeration.
BOOL CALLBACK Collect(HWND window, LPARAM list) noexcept {
    return Guard([&] { reinterpret_cast<std::vector<HWND>*>(list)->push_back(window); });
}

// EnumChildWindows also visits children of children, so a header inside a list is found too.
std::vector<HWND> WindowsBelow(HWND parent) {
    std::vector<HWND> windows;
    ::EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

/// The caption of an item that has `predecessors` of the same identifier before it, or null.
const Caption* FindCaption(std::span<const Caption> captions, int id, std::size_t predecessors) {
    std::vector<const Caption*> found;
    for (const Caption& caption : captions) {
        if (caption.Id == id) {
            found.push_back(&caption);
        }
    }
    // A unique entry applies however many items came before. Otherwise the second item of an
    // identifier gets the second entry, and items beyond the last entry get none.
    const std::size_t index = found.size() == 1 ? 0 : predecessors;
    return index < found.size() ? found[index] : nullptr;
}

}  // namespace

DialogTranslator::DialogTranslator(TQoDictionary* dictionary, std::string title, std::span<const Caption> captions)
    : m_dictionary(dictionary), m_title(std::move(title)), m_captions(captions) {}

void DialogTranslator::TranslateDialog(HWND dialog) {
    // The title is passed directly and not looked up, so the identifier 0 is without effect.
    TranslateWindow(dialog, {0, m_title, false});

    // Counts, for each identifier, the buttons and static texts already met in this pass.
    std::map<int, std::size_t> met;
    for (HWND window : WindowsBelow(dialog)) {
        if (IsOfClass(window, WC_HEADERA)) {
            const LRESULT columns = ::SendMessageA(window, HDM_GETITEMCOUNT, 0, 0);
            for (int column = 0; column < columns; ++column) {
                TranslateColumn(window, column);
            }
        } else if (IsOfClass(window, WC_BUTTONA) || IsOfClass(window, WC_STATICA)) {
            // Other windows, such as the toolbar and the list of files, can have a button's identifier.
            const int id = LOWORD(::GetDlgCtrlID(window));
            // The increment comes after the use, so the first item of an identifier passes 0. An
            // item with the identifier -1 arrives as 65535, which is kNoId.
            if (const Caption* const caption = FindCaption(m_captions, id, met[id]++)) {
                TranslateWindow(window, *caption);
            }
        }
    }
}

void DialogTranslator::TranslateTooltip(NMTTDISPINFOW& request) {
    const Caption* const tooltip = FindCaption(kExplorerTooltips, static_cast<int>(request.hdr.idFrom), 0);
    if (!tooltip) {
        return;
    }
    WithDictionary([&](TQoDictionary& dictionary) {
        const int codePage = dictionary.ActiveLanguageData()->CodePage;
        const std::wstring text = ToWide(dictionary.Translate(tooltip->Text), codePage);
        // copy returns the number of characters written, at most one less than the array holds, so
        // the terminator always fits and a longer text is cut.
        request.szText[text.copy(request.szText, std::size(request.szText) - 1)] = L'\0';
    });
}

void DialogTranslator::TranslateWindow(HWND window, const Caption& caption) {
    WithDictionary([&](TQoDictionary& dictionary) { dictionary.TranslateWindow(window, caption.Text, caption.Widen); });
}

void DialogTranslator::TranslateColumn(HWND header, WPARAM column) {
    std::array<char, 256> buffer{};
    HDITEMA item{};
    item.mask = HDI_TEXT;
    item.pszText = buffer.data();
    item.cchTextMax = buffer.size();
    ::SendMessageA(header, HDM_GETITEMA, column, reinterpret_cast<LPARAM>(&item));
    // Looks into the buffer, which must not be changed before the comparison below.
    const std::string_view shown = buffer.data();

    WithDictionary([&](TQoDictionary& dictionary) {
        // The known columns start from their English names, so a repeated pass does not translate
        // a translation.
        std::string text =
            dictionary.Translate(column < std::size(kExplorerColumns) ? kExplorerColumns[column] : shown);
        // A header that shows the right text already is left alone when the work is repeated.
        if (text != shown) {
            item.pszText = text.data();
            ::SendMessageA(header, HDM_SETITEMA, column, reinterpret_cast<LPARAM>(&item));
        }
    });
}

void DialogTranslator::WithDictionary(const std::function<void(TQoDictionary&)>& use) {
    m_work.Run([&] {
        if (TQoDictionary* const dictionary = m_dictionary.Get()) {
            // Holds the dictionary until the work is done, even if its other owners let go of it
            // meanwhile.
            const auto keepAlive = dictionary->KeepAlive();
            use(*dictionary);
        }
    });
}

}  // namespace lingotrove
