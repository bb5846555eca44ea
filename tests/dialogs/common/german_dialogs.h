/*
 * Provides the German texts and the gtest fixture on which tests of the system's common dialogs
 * build. The constructor feeds the table into an in-memory dictionary, opens it, and redirects
 * exceptions that reach the application into a list. Derived tests then show a dialog and call the
 * static helpers from its handler to compare title and items with the expected texts. Wide strings
 * pass through ToAnsi both when they are stored and when they are compared, so the two sides agree
 * in encoding.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "platform/forms/application.h"
#include "support/engine/memory_dictionary.h"
#include "support/pictures.h"
#include "support/system_dialog.h"

namespace lingotrove::test {

// The ampersand is part of the key: "Open" and "&Open" are separate entries with their own
// translations, so a new text has to be entered exactly as the dialog shows it.
inline constexpr std::pair<const char*, const wchar_t*> kGermanTexts[] = {
    {"OK", L"OK"},
    {"Cancel", L"Abbrechen"},
    {"&Help", L"&Hilfe"},
    {"Open", L"Öffnen"},
    {"&Open", L"Ö&ffnen"},
    {"Save As", L"Speichern unter"},
    {"&Save", L"&Speichern"},
    {"Open as &read-only", L"Schreib&geschützt öffnen"},
    {"Files of &type:", L"Datei&typ:"},
    {"Save as &type:", L"Als &Typ:"},
    {"File &name:", L"Datei&name:"},
    {"Look &in:", L"Suchen &in:"},
    {"Save &in:", L"Ablegen &in:"},
    {"Name", L"Dateiname"},
    {"Size", L"Größe"},
    {"Type", L"Typ"},
    {"Modified", L"Geändert"},
    {"Attributes", L"Attribute"},
    {"&Read only", L"Nur &lesen"},
    {"List files of &type:", L"Aufgelisteter &Typ:"},
    {"Save file as &type:", L"Speichern als &Typ:"},
    {"Dri&ves:", L"Lauf&werke:"},
    {"&Folders:", L"&Ordner:"},
    {"Net&work...", L"Netz&werk..."},
    {"Color", L"Farbe"},
    {"&Add to Custom Colors", L"Farben hin&zufügen"},
    {"&Define Custom Colors >>", L"Farben &definieren >>"},
    {"Hu&e:", L"&Ton:"},
    {"&Sat:", L"&Sätt.:"},
    {"&Lum:", L"H&ell.:"},
    {"&Red:", L"&Rot:"},
    {"&Green:", L"&Grün:"},
    {"Bl&ue:", L"&Blau:"},
    {"&Basic colors:", L"Grund&farben:"},
    {"&Custom colors:", L"E&igene Farben:"},
    {"Font", L"Schriftart"},
    {"&Apply", L"Ü&bernehmen"},
    {"Stri&keout", L"&Durchgestrichen"},
    {"&Underline", L"&Unterstrichen"},
    {"Effects", L"Effekte"},
    {"Sample", L"Beispiel"},
    {"&Font:", L"Schrift&art:"},
    {"Font st&yle:", L"&Schnitt:"},
    {"&Size:", L"&Grad:"},
    {"&Color:", L"&Farbe:"},
    {"Sc&ript:", L"Sk&ript:"},
    {"Print", L"Drucken"},
    {"&Properties", L"&Eigenschaften"},
    {"Print to fi&le", L"In eine &Datei drucken"},
    {"C&ollate", L"S&ortieren"},
    {"&All", L"&Alles"},
    {"&Selection", L"&Markierung"},
    {"Pa&ges", L"&Seiten"},
    {"Print range", L"Druckbereich"},
    {"Copies", L"Exemplare"},
    {"Printer", L"Drucker"},
    {"&from:", L"&von:"},
    {"&to:", L"&bis:"},
    {"Number of &copies:", L"An&zahl:"},
    {"&Name:", L"&Gerät:"},
    {"Type:", L"Typ:"},
    {"Status:", L"Zustand:"},
    {"Comment:", L"Kommentar:"},
    {"Where:", L"Standort:"},
    {"Print Setup", L"Drucker einrichten"},
    {"P&ortrait", L"Ho&chformat"},
    {"L&andscape", L"&Querformat"},
    {"Orientation", L"Ausrichtung"},
    {"Paper", L"Papier"},
    {"Si&ze:", L"&Format:"},
    {"&Source:", L"Q&uelle:"},
    {"Page Setup", L"Seite einrichten"},
    {"&Printer...", L"&Drucker..."},
    {"Margins (millimeters)", L"Ränder (mm)"},
    {"Margins (inches)", L"Ränder (Zoll)"},
    {"&Left:", L"&Links:"},
    {"&Right:", L"&Rechts:"},
    {"&Top:", L"&Oben:"},
    {"&Bottom:", L"U&nten:"},
};

/// The default dictionary is open in German, and what is reported to the application is collected.
class GermanDialogs : public testing::Test {
protected:
    // The values count the languages given to the dictionary below from 1: kGerman is 1 for
    // LANG_GERMAN and kRussian 2 for LANG_RUSSIAN. Keep the enum and that list in the same order.
    enum Language { kNative, kGerman, kRussian };

    GermanDialogs() {
        for (const auto& [native, german] : kGermanTexts) {
            dictionary.Add({native, ToAnsi(german)});
        }
        dictionary.OpenIn(kGerman);
        // Only the message is kept. The handler refers to this fixture, so it is usable only while
        // the fixture exists.
        Application().OnException = [this](TObject*, const std::exception& error) {
            reports.emplace_back(error.what());
        };
    }

    // The picture is saved before the first check, so it exists for a failing dialog too. The
    // checks are expectations rather than assertions, so one run reports each item that differs.
    static void ExpectTexts(HWND dialog, const char* picture, const wchar_t* title,
                            const std::vector<std::pair<int, const wchar_t*>>& items) {
        SavePicture(dialog, picture);
        EXPECT_EQ(TextOf(dialog), ToAnsi(title));
        for (const auto& [id, text] : items) {
            EXPECT_EQ(ItemText(dialog, id), ToAnsi(text)) << picture << ", item " << id;
        }
    }

    // Sends the message directly, so the dialog's reaction is finished on return, and no real
    // change of the active window is needed.
    static void Reactivate(HWND dialog, WORD how = WA_ACTIVE) { ::SendMessageA(dialog, WM_ACTIVATE, how, 0); }

    MemoryDictionary dictionary{{LANG_GERMAN, LANG_RUSSIAN}};
    std::vector<std::string> reports;
};

}  // namespace lingotrove::test
