#include "platform/forms/outline.h"

#include <algorithm>

#include "platform/components/properties.h"

namespace lingotrove {
namespace {

std::size_t Indentation(std::string_view line) {
    return std::min(line.find_first_not_of('\t'), line.size());
}

}  // namespace

const PropertyTable& TOutline::Properties() const {
    static const PropertyTable table = TControl::Properties().With({
        Published("Lines", &TOutline::Lines),
    });
    return table;
}

std::string TOutline::ItemText(int index) const {
    const std::string line = Lines.Get(index - 1);
    return line.substr(Indentation(line));
}

void TOutline::SetItemText(int index, std::string_view text) {
    Lines.Put(index - 1, std::string(Indentation(Lines.Get(index - 1)), '\t').append(text));
}

}  // namespace lingotrove
