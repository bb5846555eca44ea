#pragma once

#include <string>
#include <vector>

#include "engine/translator/options.h"
#include "platform/base/object.h"

namespace lingotrove {

class TFont;
class TPersistent;
class TQoTranslator;
struct PropertyInfo;

/// Translates the published properties of one component and of the objects within it.
class PropertyWalk {
public:
    PropertyWalk(TQoTranslator& translator, TQoRestrictions restrictions)
        : m_translator(translator), m_restrictions(restrictions) {}

    void Visit(TObject& object);

private:
    bool AllowsObject(TObject& object);
    bool VisitsIntegers() const;
    void VisitProperty(TPersistent& object, const PropertyInfo& property);
    void VisitInteger(TPersistent& object, const PropertyInfo& property);
    void VisitString(TPersistent& object, const PropertyInfo& property);
    void VisitInner(TPersistent& object, const PropertyInfo& property, TObject& inner);
    void ChangeCharset(TPersistent& object, TFont& font);
    std::string ComponentName(TPersistent& object);

    TQoTranslator& m_translator;
    TQoRestrictions m_restrictions;
    std::vector<const TObject*> m_path;  ///< the objects being visited, which can refer to each other
};

/// The objects that a walk goes on to from the value of one of `object`'s properties: the items of a collection, or
/// the value itself unless it is a component that the walk over the owner's components meets anyway.
std::vector<Weak<TObject>> ObjectsBehind(const TObject& object, TObject& value);

}  // namespace lingotrove
