/*
 * Writes a quantity as text in metric or US units. Except for temperature, each function picks a
 * `Measure`, which pairs a metric table with a US one, and `Write` converts by way of the base
 * unit that both share. Temperature has its own path, since its scales differ by an offset as well
 * as a factor.
 */
#include "dialogs/units/measures.h"

#include <span>

#include "dialogs/units/unit_tables.h"
#include "dialogs/units/us_format.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

// Both tables must give their sizes in the same base unit, the metric entry of size 1; otherwise
// the US results would be off by a constant factor.
struct Measure {
    std::string Write(TQoMeasurementSystem system, double value, std::uint8_t metricUnit, std::string_view metricFormat,
                      std::uint8_t usUnit, std::string_view usFormat) const {
        if (system == qomsMetric) {
            // The metric system does no conversion: the value is written as it came, and the unit
            // only supplies its abbreviation.
            return Format(metricFormat, {value, std::string(UnitAt(metric, metricUnit).Abbreviation)});
        }
        // 250 with the unit cm becomes 250 * 0.01 = 2.5 metres. The unit is not named here, so one
        // beyond the table does not throw; the value then counts as being in the base unit
        // already.
        const double inBaseUnit = metricUnit < metric.size() ? value * metric[metricUnit].Size : value;
        return FormatUSMeasure(inBaseUnit, us, usUnit, usFormat);
    }

    std::span<const MetricUnit> metric;
    std::span<const USUnit> us;
};

constexpr Measure kLength{kMetricLengths, kUSLengths};
constexpr Measure kArea{kMetricAreas, kUSAreas};
// Liquid and dry capacity share the metric table, but their US pints differ in size, so each has a
// US table of its own.
constexpr Measure kLiquidCapacity{kMetricCapacities, kUSLiquidCapacities};
constexpr Measure kDryCapacity{kMetricCapacities, kUSDryCapacities};
constexpr Measure kWeight{kMetricWeights, kUSWeights};

}  // namespace

std::string QoFormatLength(TQoMeasurementSystem system, double value, TQoMetricLength metricUnit,
                           std::string_view metricFormat, TQoUSLength usUnit, std::string_view usFormat) {
    return kLength.Write(system, value, metricUnit, metricFormat, usUnit, usFormat);
}

std::string QoFormatArea(TQoMeasurementSystem system, double value, TQoMetricArea metricUnit,
                         std::string_view metricFormat, TQoUSArea usUnit, std::string_view usFormat) {
    return kArea.Write(system, value, metricUnit, metricFormat, usUnit, usFormat);
}

std::string QoFormatLiquidCapacity(TQoMeasurementSystem system, double value, TQoMetricCapacity metricUnit,
                                   std::string_view metricFormat, TQoUSLiquidCapacity usUnit,
                                   std::string_view usFormat) {
    return kLiquidCapacity.Write(system, value, metricUnit, metricFormat, usUnit, usFormat);
}

std::string QoFormatDryCapacity(TQoMeasurementSystem system, double value, TQoMetricCapacity metricUnit,
                                std::string_view metricFormat, TQoUSDryCapacity usUnit, std::string_view usFormat) {
    return kDryCapacity.Write(system, value, metricUnit, metricFormat, usUnit, usFormat);
}

std::string QoFormatWeight(TQoMeasurementSystem system, double value, TQoMetricWeight metricUnit,
                           std::string_view metricFormat, TQoUSWeight usUnit, std::string_view usFormat) {
    return kWeight.Write(system, value, metricUnit, metricFormat, usUnit, usFormat);
}

std::string QoFormatTemperature(TQoMeasurementSystem system, double value, TQoMetricTemperature metricUnit,
                                std::string_view metricFormat, TQoUSTemperature usUnit, std::string_view usFormat) {
    if (system == qomsMetric) {
        // The unit signs are stored as wide strings and have to be converted for the ANSI result.
        return Format(metricFormat, {value, ToAnsi(UnitAt(kMetricTemperatures, metricUnit))});
    }
    // Any unit but kelvin is taken as Celsius. 300 K gives 26.85, and then 26.85 * 1.8 + 32 =
    // 80.33 °F.
    const double celsius = metricUnit == qomtK ? value - 273.15 : value;
    return Format(usFormat, {celsius * 1.8 + 32, ToAnsi(UnitAt(kUSTemperatures, usUnit))});
}

}  // namespace lingotrove
