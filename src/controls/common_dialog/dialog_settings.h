#pragma once

#include "controls/common_dialog/host_settings.h"

namespace lingotrove {

class TQoColorDialog;
class TQoFontDialog;
class TQoOpenDialog;
class TQoPageSetupDialog;
class TQoPrintDialog;

/// These give a dialog the settings of the host's common-dialog object.
void ReadSettings(const HostSettings& host, TQoOpenDialog& dialog);
void ReadSettings(const HostSettings& host, TQoColorDialog& dialog);
void ReadSettings(const HostSettings& host, TQoFontDialog& dialog);
void ReadSettings(const HostSettings& host, TQoPrintDialog& dialog);
void ReadSettings(const HostSettings& host, TQoPageSetupDialog& dialog);

/// These give the object what the user confirmed.
void WriteResults(const TQoOpenDialog& dialog, const HostSettings& host);
void WriteResults(const TQoColorDialog& dialog, const HostSettings& host);
void WriteResults(const TQoFontDialog& dialog, const HostSettings& host);
void WriteResults(const TQoPrintDialog& dialog, const HostSettings& host);

}  // namespace lingotrove
