#pragma once

namespace lingotrove::bench {

/// Each prints its rows of the table.
void MeasureLookups();
void MeasurePasses();
void MeasureLanguageChanges();
void MeasureGrowth();
void MeasureLibrarySize();

}  // namespace lingotrove::bench
