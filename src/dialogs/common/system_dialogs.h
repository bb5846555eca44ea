#pragma once

#include <windows.h>

#include <commdlg.h>

namespace lingotrove {

class TQoDictionary;

// These take the place of the system's functions and give their results. The dialog shows its texts in the language of
// `dictionary`, if there is one, and with `center` it is centred over `parent`. A hook in the record still gets every
// message.

BOOL QoGetOpenFileName(OPENFILENAMEA& record, TQoDictionary* dictionary, bool center, HWND parent);
BOOL QoGetSaveFileName(OPENFILENAMEA& record, TQoDictionary* dictionary, bool center, HWND parent);
BOOL QoChooseColor(CHOOSECOLORA& record, TQoDictionary* dictionary, bool center, HWND parent);
BOOL QoChooseFont(CHOOSEFONTA& record, TQoDictionary* dictionary, bool center, HWND parent);
BOOL QoPrintDlg(PRINTDLGA& record, TQoDictionary* dictionary, bool center, HWND parent);
BOOL QoPageSetupDlg(PAGESETUPDLGA& record, TQoDictionary* dictionary, bool center, HWND parent);

/// Moves a window to the middle of `parent`, or of the screen when that is null, even if part of it is then off screen.
void CenterDialogWindow(HWND dialog, HWND parent);

}  // namespace lingotrove
