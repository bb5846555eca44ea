#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale/locale.h"

namespace lingotrove {

enum TQoMetricLength : std::uint8_t { qomlmm, qomlcm, qomldm, qomlm, qomlkm };
enum TQoUSLength : std::uint8_t { qoulInch, qoulFeet, qoulYard, qoulFurlong, qoulMile };
enum TQoMetricArea : std::uint8_t { qomacm2, qomam2, qomaAre, qomaHectare, qomakm2 };
enum TQoUSArea : std::uint8_t { qouaInch2, qouaFoot2, qouaYard2, qouaAcre, qouaMile2 };
enum TQoMetricCapacity : std::uint8_t { qomcml, qomccl, qomcdl, qomcl, qomcm3 };
enum TQoUSLiquidCapacity : std::uint8_t { qoulOunce, qoulPint, qoulGallon };
enum TQoUSDryCapacity : std::uint8_t { qoudDryPint, qoudBushel };
enum TQoMetricWeight : std::uint8_t { qomwg, qomwkg, qomwt };
enum TQoUSWeight : std::uint8_t { qouwOunce, qouwPound, qouwTon };
enum TQoMetricTemperature : std::uint8_t { qomtC, qomtK };
enum TQoUSTemperature : std::uint8_t { qoutF };

/// These write a value that is given in `metricUnit`. For the metric system, `metricFormat` is a pattern for `Format`
/// that takes the value and the unit's abbreviation; for any other, the value is converted to `usUnit` and written
/// by the code `usFormat` (see `FormatUSMeasure`). A unit that is to be named but does not exist raises `ERangeError`.
std::string QoFormatLength(TQoMeasurementSystem system, double value, TQoMetricLength metricUnit,
                           std::string_view metricFormat, TQoUSLength usUnit, std::string_view usFormat);
std::string QoFormatArea(TQoMeasurementSystem system, double value, TQoMetricArea metricUnit,
                         std::string_view metricFormat, TQoUSArea usUnit, std::string_view usFormat);
std::string QoFormatLiquidCapacity(TQoMeasurementSystem system, double value, TQoMetricCapacity metricUnit,
                                   std::string_view metricFormat, TQoUSLiquidCapacity usUnit,
                                   std::string_view usFormat);
std::string QoFormatDryCapacity(TQoMeasurementSystem system, double value, TQoMetricCapacity metricUnit,
                                std::string_view metricFormat, TQoUSDryCapacity usUnit, std::string_view usFormat);
std::string QoFormatWeight(TQoMeasurementSystem system, double value, TQoMetricWeight metricUnit,
                           std::string_view metricFormat, TQoUSWeight usUnit, std::string_view usFormat);

/// Here `usFormat` is a pattern too.
std::string QoFormatTemperature(TQoMeasurementSystem system, double value, TQoMetricTemperature metricUnit,
                                std::string_view metricFormat, TQoUSTemperature usUnit, std::string_view usFormat);

}  // namespace lingotrove
