#pragma once

#include <windows.h>

#include <oleauto.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lingotrove {

struct TOleProperty;

/// The way from a host's control to values of it, such as "Caption", "List(0), ListCount" or "Panels(1).Text".
/// A path never changes, so a walk that holds one outlives any change of the table that it came from.
using PropertyPath = std::shared_ptr<const TOleProperty>;

enum class StepKind : std::uint8_t {
    Plain,
    Indexed,       ///< a series from `Index` on, or the items of a collection when there is no count
    Counted,       ///< repeated, without an index
    LiteralCount,  ///< a count that is the number `Index`
};

/// One step of a path.
struct TOleProperty {
    std::string Name;
    StepKind Kind = StepKind::Plain;
    int Index = 0;
    PropertyPath Child;  ///< the next step, inside this property's object
    PropertyPath Next;   ///< the count of the series, which is read from the control itself
};

/// Null when the text is no path.
PropertyPath ParsePath(std::string_view text);
std::string PropertyPathToString(const TOleProperty& path);

/// A line of a table as it is read: TABs are blanks, and those at its ends are gone.
std::string TabsToSpacesTrim(std::string_view text);

/// A value that a path has reached.
struct ReachedProperty {
    IDispatch& Object;  ///< what has the property
    std::string_view Name;
    std::optional<int> Index;
    std::string_view Path;  ///< the names of the steps that led here, joined by "."
};

/// Tells whether the property could be read.
using PropertyVisitor = std::function<bool(const ReachedProperty&)>;

/// Reports every value that a path reaches on a control. Whatever the control does not answer is passed over.
void ProcessEntry(const TOleProperty& path, IDispatch& control, const PropertyVisitor& onProperty);

}  // namespace lingotrove
