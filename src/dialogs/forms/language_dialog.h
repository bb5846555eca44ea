#pragma once

#include <string_view>

#include "dialogs/forms/language_tree.h"

namespace lingotrove {

class TControl;

/// Let the user choose the index of a language, or a locale, in a dialog that is centred over a control or, without
/// one, on the screen. They tell whether a choice was confirmed, and only then store it; the dictionary stays as it is.
/// An empty caption stands for the dialog's own. A dictionary that is not open raises `EQoLingo`.
bool QoSelectLanguage(const TControl* over, TQoDictionary& dictionary, std::string_view caption,
                      TQoLanguageDialogOptions options, int helpContext, int& language);
bool QoSelectSubLanguage(const TControl* over, TQoDictionary& dictionary, std::string_view caption,
                         TQoLanguageDialogOptions options, int helpContext, int& locale);
bool QoSelectLocale(const TControl* over, TQoDictionary& dictionary, std::string_view caption,
                    TQoLanguageDialogOptions options, int helpContext, int& locale);

}  // namespace lingotrove
