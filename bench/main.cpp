// bench [MEASUREMENT...]
//
// Measures the registered library and prints a Markdown table of the results beside their goals.

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/measurements.h"
#include "bench/table.h"
#include "container/com.h"

namespace lingotrove::bench {
namespace {

struct Measurement {
    std::string_view Name;
    void (*Run)();
};

/// Growth comes after all that is timed, because it turns the system's cache of strings off.
constexpr auto kMeasurements = std::to_array<Measurement>({
    {"lookup", MeasureLookups},
    {"pass", MeasurePasses},
    {"language", MeasureLanguageChanges},
    {"growth", MeasureGrowth},
    {"size", MeasureLibrarySize},
});

void Run(const std::vector<std::string_view>& wanted) {
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kMeasurements, name, &Measurement::Name) == 0) {
            throw std::invalid_argument("There is no measurement " + std::string(name) + ".");
        }
    }

    const container::OleSession ole;
    PrintHeading();
    for (const Measurement& measurement : kMeasurements) {
        if (wanted.empty() || std::ranges::count(wanted, measurement.Name) > 0) {
            measurement.Run();
        }
    }
}

}  // namespace

void MeasureLibrarySize() {
    PrintSize("The .ocx", std::filesystem::file_size(LIBRARY_FILE), 3);
}

}  // namespace lingotrove::bench

int main(int argc, char** argv) {
    try {
        lingotrove::bench::Run({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
