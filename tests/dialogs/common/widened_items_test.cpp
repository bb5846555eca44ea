// The items of the system's dialogs that grow for their translation grow only into the room beside them.

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/common/color_dialog.h"
#include "dialogs/common/file_dialogs.h"
#include "dialogs/common/print_dialogs.h"
#include "platform/base/text.h"
#include "support/engine/memory_dictionary.h"
#include "support/gui.h"
#include "support/pictures.h"
#include "support/printers.h"
#include "support/system_dialog.h"

namespace lingotrove::test {
namespace {

using Texts = std::span<const std::pair<const char*, const wchar_t*>>;

// Longer than the system's own, as a host's dictionary may well have them.
constexpr std::pair<const char*, const wchar_t*> kGermanTexts[] = {
    {"Cancel", L"Abbrechen"},
    {"&Help", L"&Hilfe"},
    {"Print", L"Drucken"},
    {"&Properties", L"&Eigenschaften"},
    {"Print to fi&le", L"Ausgabe in eine Datei &umleiten"},
    {"C&ollate", L"Exemplare s&ortieren"},
    {"&All", L"&Alles"},
    {"&Selection", L"&Markierung"},
    {"Pa&ges", L"&Seitenbereich"},
    {"Print range", L"Druckbereich"},
    {"Copies", L"Exemplare"},
    {"Printer", L"Drucker"},
    {"&from:", L"&von:"},
    {"&to:", L"&bis:"},
    {"Number of &copies:", L"&Anzahl der Exemplare:"},
    {"&Name:", L"&Druckername:"},
    {"Type:", L"Typ:"},
    {"Status:", L"Status:"},
    {"Comment:", L"Kommentar:"},
    {"Where:", L"Standort:"},
    {"Save As", L"Speichern unter"},
    {"&Save", L"&Speichern"},
    {"Save &in:", L"Speichern &unter:"},
    {"File &name:", L"Datei&name:"},
    {"Save as &type:", L"Datei&typ:"},
    {"Color", L"Farbe"},
    {"&Add to Custom Colors", L"Zu den benutzerdefinierten Farben &hinzufügen"},
    {"&Define Custom Colors >>", L"Farben &definieren >>"},
    {"Hu&e:", L"&Farbton:"},
    {"&Sat:", L"&Sättigung:"},
    {"&Lum:", L"&Helligkeit:"},
    {"&Red:", L"&Rot:"},
    {"&Green:", L"&Grün:"},
    {"Bl&ue:", L"Bl&au:"},
    {"|S&olid", L"Farbe|&Basis"},
};

// ToAnsi can keep these letters only where the ANSI code page contains Cyrillic, so the table
// belongs to the Cp1251 test alone.
constexpr std::pair<const char*, const wchar_t*> kRussianTexts[] = {
    {"Cancel", L"Отмена"},
    {"&Help", L"&Справка"},
    {"Print", L"Печать"},
    {"&Properties", L"&Свойства"},
    {"Print to fi&le", L"Печать в &файл"},
    {"C&ollate", L"Раз&обрать по копиям"},
    {"&All", L"&Все"},
    {"&Selection", L"В&ыделенный фрагмент"},
    {"Pa&ges", L"С&траницы"},
    {"Print range", L"Диапазон печати"},
    {"Copies", L"Копии"},
    {"Printer", L"Принтер"},
    {"&from:", L"&с:"},
    {"&to:", L"&по:"},
    {"Number of &copies:", L"&Число копий:"},
    {"&Name:", L"&Имя:"},
    {"Type:", L"Тип:"},
    {"Status:", L"Состояние:"},
    {"Comment:", L"Комментарий:"},
    {"Where:", L"Порт:"},
    {"Save As", L"Сохранить как"},
    {"&Save", L"&Сохранить"},
    {"Save &in:", L"&Папка:"},
    {"File &name:", L"&Имя файла:"},
    {"Save as &type:", L"&Тип файла:"},
    {"Color", L"Цвет"},
    {"&Add to Custom Colors", L"&Добавить в набор"},
    {"&Define Custom Colors >>", L"&Определить цвет >>"},
    {"Hu&e:", L"&Оттенок:"},
    {"&Sat:", L"&Контраст:"},
    {"&Lum:", L"&Яркость:"},
    {"&Red:", L"&Красный:"},
    {"&Green:", L"&Зелёный:"},
    {"Bl&ue:", L"&Синий:"},
    {"|S&olid", L"Цвет|&Заливка"},
};

// The mnemonic follows the text in parentheses, as in (&H) for help, because the words offer no
// Latin letter to underline. This adds width to such items. The characters need a Japanese ANSI
// code page.
constexpr std::pair<const char*, const wchar_t*> kJapaneseTexts[] = {
    {"Cancel", L"キャンセル"},
    {"&Help", L"ヘルプ(&H)"},
    {"Print", L"印刷"},
    {"&Properties", L"プロパティ(&P)"},
    {"Print to fi&le", L"ファイルへ出力(&L)"},
    {"C&ollate", L"部単位で印刷(&O)"},
    {"&All", L"すべて(&A)"},
    {"&Selection", L"選択した部分(&S)"},
    {"Pa&ges", L"ページ指定(&G)"},
    {"Print range", L"印刷範囲"},
    {"Copies", L"印刷部数"},
    {"Printer", L"プリンタ"},
    {"&from:", L"開始(&F):"},
    {"&to:", L"終了(&T):"},
    {"Number of &copies:", L"部数(&C):"},
    {"&Name:", L"プリンタ名(&N):"},
    {"Type:", L"種類:"},
    {"Status:", L"状態:"},
    {"Comment:", L"コメント:"},
    {"Where:", L"場所:"},
    {"Save As", L"名前を付けて保存"},
    {"&Save", L"保存(&S)"},
    {"Save &in:", L"保存する場所(&I):"},
    {"File &name:", L"ファイル名(&N):"},
    {"Save as &type:", L"ファイルの種類(&T):"},
    {"Color", L"色の設定"},
    {"&Add to Custom Colors", L"色の追加(&A)"},
    {"&Define Custom Colors >>", L"色の作成(&D) >>"},
    {"Hu&e:", L"色合い(&E):"},
    {"&Sat:", L"鮮やかさ(&S):"},
    {"&Lum:", L"明るさ(&L):"},
    {"&Red:", L"赤(&R):"},
    {"&Green:", L"緑(&G):"},
    {"Bl&ue:", L"青(&U):"},
    {"|S&olid", L"色|純色(&O)"},
};

// A copy of what matters about one child window, so that a layout can still be compared after its
// dialog has closed.
struct Item {
    int Id;
    std::string Class;
    RECT Bounds;
    // True only for a Button with the group box style, since a group box is judged differently in
    // Holds.
    bool IsGroupBox;
};

/// The items that the dialog shows, in its client area.
std::vector<Item> ItemsOf(HWND dialog) {
    std::vector<Item> items;
    // Only direct children are walked, in sibling order. Two showings of the same template give
    // the same order, on which the pairing by index in Compare depends.
    for (HWND window = ::GetWindow(dialog, GW_CHILD); window; window = ::GetWindow(window, GW_HWNDNEXT)) {
        // Tests the item's own style bit. IsWindowVisible would also require the dialog itself to
        // be visible.
        if (::GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) {
            // The low style bits mean something else for each window class: a Static with
            // SS_BLACKFRAME has the same value 7 as BS_GROUPBOX. The class name is therefore
            // checked too.
            const bool isGroupBox = (::GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
            items.push_back(
                {::GetDlgCtrlID(window), ClassOf(window), BoundsOf(window), isGroupBox && ClassOf(window) == "Button"});
        }
    }
    return items;
}

// Rectangles that merely touch do not overlap, because right and bottom are exclusive: one that
// ends at 100 and one that starts at 100 share nothing, and IntersectRect returns zero.
bool Overlap(const RECT& one, const RECT& other) {
    RECT common{};
    return ::IntersectRect(&common, &one, &other);
}

// Coinciding edges count as held. For a group box only the horizontal span matters, so an item
// above or below it in the same columns is also kept within its right edge; other items must
// enclose the rectangle in both directions.
bool Holds(const Item& outer, const RECT& inner) {
    const bool spans = outer.Bounds.left <= inner.left && inner.right <= outer.Bounds.right;
    return spans && (outer.IsGroupBox || (outer.Bounds.top <= inner.top && inner.bottom <= outer.Bounds.bottom));
}

// Returning 0 leaves messages to the system's own handling. A hook is still set because it affects
// which dialog appears: with one, Windows shows the older Explorer-style save dialog.
UINT_PTR CALLBACK Untranslated(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

/// Each of three dialogs is shown first as the system lays it out, then translated, and the items are compared.
class WidenedItems : public testing::Test {
protected:
    // Runs the three comparisons for one language. The primary language is the dictionary's only
    // one, hence OpenIn(1), and the language string only names the pictures. The dialogs are not
    // handed the dictionary, so it has to stay open until the last comparison is done.
    void ExpectRoomBeside(int primary, Texts texts, const std::string& language) {
        MemoryDictionary dictionary({primary});
        for (const auto& [native, translation] : texts) {
            dictionary.Add({native, ToAnsi(translation)});
        }
        dictionary.OpenIn(1);

        // Zeroed, so the dialog starts without a file name. The system writes into this buffer
        // through the pointer, so it must outlive the call.
        std::array<char, MAX_PATH> file{};
        OPENFILENAMEA save{};
        // This is the size of the shorter structure, without the members added later. As with the
        // flags, the choice must lead to the same visible items that TQoSaveDialog shows, or the
        // counts in Compare differ.
        save.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
        save.lpstrFile = file.data();
        save.nMaxFile = file.size();
        save.Flags = OFN_ENABLEHOOK | OFN_EXPLORER | OFN_HIDEREADONLY;
        save.lpfnHook = Untranslated;
        Compare(
            "save_" + language, [&] { ::GetSaveFileNameA(&save); }, [] { TQoSaveDialog().Execute(); });

        // ChooseColor requires room for exactly 16 custom colors behind this pointer.
        std::array<COLORREF, 16> custom{};
        CHOOSECOLORA color{};
        color.lStructSize = sizeof color;
        color.lpCustColors = custom.data();
        // CC_FULLOPEN matches cdFullOpen below; if only one side opened the dialog fully, the
        // visible items would not pair up.
        color.Flags = CC_ENABLEHOOK | CC_FULLOPEN;
        color.lpfnHook = Untranslated;
        Compare(
            "color_" + language, [&] { ::ChooseColorA(&color); },
            [] {
                TQoColorDialog dialog;
                dialog.Options = {cdFullOpen};
                dialog.Execute();
            });

        PRINTDLGA print{};
        print.lStructSize = sizeof print;
        // The flags mirror the options below: PD_NOSELECTION matches the absent selection option,
        // while page numbers and printing to a file stay available on both sides.
        print.Flags = PD_ENABLEPRINTHOOK | PD_NOSELECTION | PD_NOWARNING;
        print.nMinPage = print.nFromPage = print.nToPage = 1;
        print.nMaxPage = 9;
        print.lpfnPrintHook = Untranslated;
        Compare(
            "print_" + language, [&] { ::PrintDlgA(&print); },
            [] {
                TQoPrintDialog dialog;
                dialog.Options = {poPrintToFile, poPageNums};
                dialog.MinPage = dialog.FromPage = dialog.ToPage = 1;
                dialog.MaxPage = 9;
                dialog.Execute();
            });
        // Items that keep their width pass without further checks, so a run in which nothing was
        // translated or widened would succeed without this.
        EXPECT_GT(m_widened, 0) << "no item was widened at all";
    }

private:
    // Shows the dialog twice. The first showing only records the system's layout, the second is
    // measured against it. Both callbacks must show the same dialog with equivalent settings.
    void Compare(const std::string& picture, const std::function<void()>& untranslated,
                 const std::function<void()>& translated) {
        std::vector<Item> before;
        {
            // The inner scope ends this handler before the next one is registered. The dialog is
            // modal, so the items are recorded by the time untranslated returns.
            const auto user = Cancelling([&](HWND shown) { before = ItemsOf(shown); });
            untranslated();
        }
        const auto user = Cancelling([&](HWND shown) {
            SavePicture(shown, picture);
            RECT client{};
            ::GetClientRect(shown, &client);
            const std::vector<Item> after = ItemsOf(shown);
            // Items are paired by index, so equal counts are a precondition for the loop. A
            // failure leaves only this handler; the dialog is still cancelled.
            ASSERT_EQ(after.size(), before.size()) << picture;
            for (std::size_t index = 0; index < after.size(); ++index) {
                ExpectGrownIntoRoom(picture, before, after, index, client);
            }
        });
        translated();
    }

    // Checks one item against its former bounds and against its neighbours. An assertion that
    // fails ends the check for this item only, and the loop in Compare goes on.
    void ExpectGrownIntoRoom(const std::string& picture, const std::vector<Item>& before,
                             const std::vector<Item>& after, std::size_t index, const RECT& client) {
        const RECT& was = before[index].Bounds;
        const RECT& is = after[index].Bounds;
        const std::string item = picture + ", item " + std::to_string(after[index].Id);
        // Translation may move nothing but the right edge; position and height must stay.
        ASSERT_EQ(std::tuple(is.left, is.top, is.bottom), std::tuple(was.left, was.top, was.bottom)) << item;
        ASSERT_GE(is.right, was.right) << item;
        if (is.right == was.right) {
            return;
        }
        ++m_widened;
        EXPECT_LE(is.right, client.right) << item << " leaves the dialog";
        // Only the added strip is tested, since items may overlap in the system's own layout. An
        // item from 10 to 60 that now ends at 90 gives the strip from 60 to 90 in the same rows.
        const RECT grown{was.right, was.top, is.right, was.bottom};
        for (std::size_t other = 0; other < after.size(); ++other) {
            if (other == index) {
                continue;
            }
            const std::string name = std::to_string(after[other].Id);
            // Whether the other item encloses this one is decided by the old layout, but the limit
            // is its present edge, as it may have grown as well. The comparison is strict, so the
            // item stays at least one pixel inside the frame.
            if (Holds(before[other], was)) {
                EXPECT_LT(is.right, after[other].Bounds.right) << item << " leaves " << name;
            } else {
                EXPECT_FALSE(Overlap(grown, after[other].Bounds)) << item << " covers " << name;
            }
        }
    }

    const InstalledPrinters m_printers;
    // Counts widened items over all three dialogs; one is enough for a language to pass the final
    // check.
    int m_widened = 0;
};

using WidenedItemsAlone = WidenedItems;
using WidenedItemsCp1251 = WidenedItems;
using WidenedItemsCp932 = WidenedItems;

TEST_F(WidenedItemsAlone, CoverNothingInGerman) {
    ExpectRoomBeside(LANG_GERMAN, kGermanTexts, "de");
}

TEST_F(WidenedItemsCp1251, CoverNothingInRussian) {
    ExpectRoomBeside(LANG_RUSSIAN, kRussianTexts, "ru");
}

TEST_F(WidenedItemsCp932, CoverNothingInJapanese) {
    ExpectRoomBeside(LANG_JAPANESE, kJapaneseTexts, "ja");
}

}  // namespace
}  // namespace lingotrove::test
