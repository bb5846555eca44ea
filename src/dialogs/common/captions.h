/*
 * Holds constant tables that pair item identifiers with English texts, from which a dictionary
 * translates. DialogTranslator searches a table by identifier: an entry whose identifier is unique
 * in its table serves every item that has it, while entries that share one are handed out in
 * order. The order of such entries must therefore follow the order of the items in the dialog. An
 * ampersand precedes the access key of a label.
 */
#pragma once

// The English texts of the system's dialogs, by the identifiers that their items have in the system's templates.

#include <string_view>

namespace lingotrove {

// Widen goes to the dictionary together with the text when the window is translated, and is true
// unless an entry says otherwise.
struct Caption {
    int Id;
    std::string_view Text;
    bool Widen = true;
};

/// The identifier of a label that has none of its own.
inline constexpr int kNoId = 65535;

// Items 1 and 2 are the system's IDOK and IDCANCEL, so the Open button is found under the number
// of OK.
inline constexpr Caption kExplorerOpenCaptions[] = {
    {1, "&Open"},
    {2, "Cancel"},
    {1038, "&Help"},
    {1040, "Open as &read-only"},
    {1089, "Files of &type:"},
    {1090, "File &name:"},
    {1091, "Look &in:"},
};

// Shares its identifiers with the table for opening, but 1, 1089 and 1091 have other texts, so the
// two cannot be merged.
inline constexpr Caption kExplorerSaveCaptions[] = {
    {1, "&Save"},          {2, "Cancel"},       {1038, "&Help"}, {1040, "Open as &read-only"}, {1089, "Save as &type:"},
    {1090, "File &name:"}, {1091, "Save &in:"},
};

// Found by position, not by identifier: column 3 is "Modified". A column beyond these five is
// translated from the text it shows.
inline constexpr std::string_view kExplorerColumns[] = {"Name", "Size", "Type", "Modified", "Attributes"};

// These numbers are compared with the sender's identifier in a tooltip request, not with items of
// the dialog.
inline constexpr Caption kExplorerTooltips[] = {
    {0xA001, "Up One Level"},
    {0xA002, "Create New Folder"},
    {0xA003, "List"},
    {0xA004, "Details"},
};

// Only one entry has kNoId here, so each label without an identifier would get "&Folders:".
inline constexpr Caption kOldOpenCaptions[] = {
    {1, "OK"},
    {2, "Cancel"},
    {1037, "Net&work..."},
    {1038, "&Help"},
    {1040, "&Read only"},
    {1089, "List files of &type:"},
    {1090, "File &name:"},
    {1091, "Dri&ves:"},
    {kNoId, "&Folders:"},
};

inline constexpr Caption kOldSaveCaptions[] = {
    {1, "OK"},
    {2, "Cancel"},
    {1037, "Net&work..."},
    {1038, "&Help"},
    {1040, "&Read only"},
    {1089, "Save file as &type:"},
    {1090, "File &name:"},
    {1091, "Dri&ves:"},
    {kNoId, "&Folders:"},
};

// Two entries have kNoId: the first such label gets "&Basic colors:", the second "&Custom
// colors:", and a third would stay as it is.
inline constexpr Caption kColorCaptions[] = {
    {1, "OK"},
    {2, "Cancel"},
    {712, "&Add to Custom Colors"},
    {719, "&Define Custom Colors >>"},
    {723, "Hu&e:"},
    {724, "&Sat:"},
    {725, "&Lum:"},
    {726, "&Red:"},
    {727, "&Green:"},
    {728, "Bl&ue:"},
    {730, "Color"},
    {731, "|S&olid"},
    {1038, "&Help"},
    {kNoId, "&Basic colors:"},
    {kNoId, "&Custom colors:"},
};

inline constexpr Caption kFontCaptions[] = {
    {1, "OK"},
    {2, "Cancel"},
    {1026, "&Apply"},
    {1038, "&Help"},
    {1040, "Stri&keout"},
    {1041, "&Underline"},
    {1072, "Effects"},
    {1073, "Sample"},
    {1088, "&Font:"},
    {1089, "Font st&yle:"},
    {1090, "&Size:"},
    {1091, "&Color:"},
    {1094, "Sc&ript:"},
};

inline constexpr Caption kPrintCaptions[] = {
    {1, "OK"},
    {2, "Cancel"},
    {1025, "&Properties"},
    {1040, "Print to fi&le"},
    {1041, "C&ollate"},
    {1056, "&All"},
    {1057, "&Selection"},
    {1058, "Pa&ges"},
    {1072, "Print range"},
    {1073, "Copies"},
    {1075, "Printer"},
    {1089, "&from:"},
    {1090, "&to:"},
    {1092, "Number of &copies:"},
    {1093, "&Name:"},
    {1094, "Type:"},
    {1095, "Status:"},
    {1096, "Comment:"},
    {1097, "Where:"},
};

// The same numbers mean other items than in the print dialog: 1056 is "P&ortrait" here and "&All"
// there.
inline constexpr Caption kPrintSetupCaptions[] = {
    {1, "OK"},           {2, "Cancel"},        {1025, "&Properties"}, {1037, "Net&work..."},
    {1056, "P&ortrait"}, {1057, "L&andscape"}, {1072, "Orientation"}, {1073, "Paper"},
    {1075, "Printer"},   {1089, "Si&ze:"},     {1090, "&Source:"},    {1093, "&Name:"},
    {1094, "Type:"},     {1095, "Status:"},    {1096, "Comment:"},    {1097, "Where:"},
};

// Item 1075 is missing on purpose of the lookup, as its text depends on the unit of the margins.
inline constexpr Caption kPageSetupCaptions[] = {
    {1, "OK", false},       {2, "Cancel", false}, {1026, "&Printer...", false},
    {1056, "P&ortrait"},    {1057, "L&andscape"}, {1072, "Orientation", false},
    {1073, "Paper", false}, {1089, "Si&ze:"},     {1090, "&Source:"},
    {1102, "&Left:"},       {1103, "&Right:"},    {1104, "&Top:"},
    {1105, "&Bottom:"},
};

/// The page set-up dialog has one of these besides.
inline constexpr Caption kMillimeterMarginsCaption{1075, "Margins (millimeters)", false};
// Has the same identifier as the caption in millimeters, so a list should get just one of them.
// With both, the first item 1075 would take whichever stands earlier.
inline constexpr Caption kInchMarginsCaption{1075, "Margins (inches)", false};

}  // namespace lingotrove
