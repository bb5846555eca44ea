#pragma once

#include <string_view>

#include "platform/base/object.h"

namespace lingotrove {

class PropertyTable;
class TFiler;

/// An object that can be stored, and whose published properties can be listed, read and written by name.
class TPersistent : public TObject {
public:
    std::string_view ClassName() const override { return "TPersistent"; }

    /// The published properties. A class that adds some chains a table of its own to its parent's.
    virtual const PropertyTable& Properties() const;

    /// Declares to a reader or writer the data that the object stores besides its published properties.
    virtual void DefineProperties(TFiler& /*filer*/) {}
};

}  // namespace lingotrove
