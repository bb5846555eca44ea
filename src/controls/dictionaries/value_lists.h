#pragma once

#include "activex/control/ocx_control.h"

namespace lingotrove {

class TQoDictionary;
class TQoODBCDictionary;
class TQoServerDictionary;

// The values that a property browser offers for the properties of dictionary controls.

/// These open the dictionary, and leave it closed.
PredefinedValues QoListLanguages(TQoDictionary& dictionary);
PredefinedValues QoListPrimaryLanguages(TQoDictionary& dictionary);
PredefinedValues QoListSubLanguages(TQoDictionary& dictionary);

/// Asks the user for a login, which serves this one listing.
PredefinedValues QoListRemoteDictionaries(TQoServerDictionary& dictionary);

/// Asks the user for a login unless the dictionary has one. The dictionary keeps a login only if it works.
PredefinedValues QoListODBCTables(TQoODBCDictionary& dictionary);

/// Empty on a machine without ODBC.
PredefinedValues QoListODBCDataSources();

}  // namespace lingotrove
