#pragma once

#include "activex/control/ocx_control.h"

namespace lingotrove {

class TQoDictionary;
class TQoODBCDictionary;
class TQoServerDictionary;

// The values that a property browser offers for the properties of dictionary controls.

/// These leave the dictionary as they found it: one that was closed they open and close again.
PredefinedValues QoListLanguages(TQoDictionary& dictionary);
PredefinedValues QoListPrimaryLanguages(TQoDictionary& dictionary);
PredefinedValues QoListSubLanguages(TQoDictionary& dictionary);

/// Asks the user for a login, which serves this one listing through a session of its own.
PredefinedValues QoListRemoteDictionaries(const TQoServerDictionary& dictionary);

/// Asks the user for a login unless the dictionary has one. The dictionary keeps a login only if it works. The tables
/// are those of the data source that the dictionary names now, read through a connection of their own.
PredefinedValues QoListODBCTables(TQoODBCDictionary& dictionary);

/// Empty on a machine without ODBC.
PredefinedValues QoListODBCDataSources();

}  // namespace lingotrove
