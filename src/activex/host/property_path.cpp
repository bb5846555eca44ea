#include "activex/host/property_path.h"

#include <algorithm>
#include <utility>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// Parsing, evaluating and destroying a path all recurse, once for each step.
constexpr int kMaxSteps = 64;

/// Takes the text ahead of the first delimiter off `text`.
std::string_view ExtractToken(std::string_view& text, std::string_view delimiters) {
    const std::string_view token = text.substr(0, text.find_first_of(delimiters));
    text.remove_prefix(token.size());
    return token;
}

bool Skip(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::shared_ptr<TOleProperty> ParseStep(std::string_view text, int depth);

PropertyPath ParseCount(std::string_view text, int depth) {
    std::shared_ptr<TOleProperty> count = ParseStep(TabsToSpacesTrim(text), depth);
    if (!count || count->Name.empty()) {
        return nullptr;
    }
    const bool startsWithDigit = count->Name.front() >= '0' && count->Name.front() <= '9';
    if (const std::optional<int> number = TryStrToInt(count->Name); number && startsWithDigit && !count->Child) {
        count->Kind = StepKind::LiteralCount;
        count->Index = *number;
    }
    return count;
}

std::shared_ptr<TOleProperty> ParseStep(std::string_view text, int depth) {
    if (text.empty() || depth >= kMaxSteps) {
        return nullptr;
    }
    auto step = std::make_shared<TOleProperty>();
    step->Name = ExtractToken(text, "(.,");
    if (Skip(text, '(')) {
        step->Kind = StepKind::Indexed;
        step->Index = StrToIntDef(ExtractToken(text, ")"), 0);
        Skip(text, ')');
    }

    if (Skip(text, '.') && !text.empty()) {
        step->Child = ParseStep(text, depth + 1);
        return step->Child ? step : nullptr;
    }
    if (Skip(text, ',')) {
        step->Kind = step->Kind == StepKind::Indexed ? StepKind::Indexed : StepKind::Counted;
        step->Next = ParseCount(text, depth + 1);
        return step->Next ? step : nullptr;
    }
    return step;
}

}  // namespace

PropertyPath ParsePath(std::string_view text) {
    return ParseStep(text, 0);
}

std::string PropertyPathToString(const TOleProperty& path) {
    std::string text = path.Kind == StepKind::LiteralCount ? std::to_string(path.Index) : path.Name;
    if (path.Kind == StepKind::Indexed) {
        text += path.Index == 0 ? "()" : "(" + std::to_string(path.Index) + ")";
    }
    if (path.Child) {
        text += "." + PropertyPathToString(*path.Child);
    }
    if (path.Next) {
        text += ", " + PropertyPathToString(*path.Next);
    }
    return text;
}

std::string TabsToSpacesTrim(std::string_view text) {
    std::string line(Trim(text));
    std::replace(line.begin(), line.end(), '\t', ' ');
    return line;
}

}  // namespace lingotrove
