#pragma once

#include <array>
#include <cstdint>

#include "platform/base/set.h"

namespace lingotrove {

class TQoDictionary;
class TTreeNode;
class TTreeView;

enum TQoLanguageDialogType : std::uint8_t { qoldtLanguage, qoldtSubLanguage, qoldtLocale };

enum TQoLanguageDialogOption : std::uint8_t {
    qoloShowAllLanguages,   ///< also those that need another code page than the process's
    qoloUseNativeLanguage,  ///< native names, in place of the English ones translated
    qoloNoCenter,           ///< the system places the dialog
};
using TQoLanguageDialogOptions = Set<TQoLanguageDialogOption>;

constexpr auto MemberNames(TQoLanguageDialogOption) {
    return std::array{"qoloShowAllLanguages", "qoloUseNativeLanguage", "qoloNoCenter"};
}

/// Adds the choices to an empty tree, neither translated nor sorted. For languages they are roots with the language's
/// index as data. Otherwise each root has a primary language as data, and each child a locale.
void FillLanguageTree(TTreeView& tree, TQoDictionary& dictionary, TQoLanguageDialogType type,
                      TQoLanguageDialogOptions options);

/// What is in effect in the dictionary, as the data of such a tree.
int ActiveChoice(const TQoDictionary& dictionary, TQoLanguageDialogType type);

/// The node that stands for a choice, whatever a locale's sort order; null when there is none.
TTreeNode* FindChoice(const TTreeView& tree, TQoLanguageDialogType type, int choice);

}  // namespace lingotrove
