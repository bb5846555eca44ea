#pragma once

#include <string_view>
#include <unordered_map>

#include "activex/automation/automation_object.h"
#include "activex/automation/com_object.h"

namespace lingotrove {

class TInPlaceDispatch;

/// The free-standing automation objects that are alive, by their identities.
struct LiveDispatches : std::unordered_map<int, TInPlaceDispatch*> {};

/// The base of the free-standing automation objects that controls hand out.
class TInPlaceDispatch : public ComObject<AutomationObject> {
public:
    /// The object's identity, by which it is recognised when a host hands it back.
    int ObjectCookieID() const noexcept;

    /// The library's own `T` that a host's object claims to be; null when it is anything else.
    template <typename T>
    static ComPtr<T> Recognize(IDispatch* object) {
        return dynamic_cast<T*>(FindClaimed(object));
    }

protected:
    TInPlaceDispatch(std::string_view name, const TypeLibraryId& library, REFIID interfaceId);
    ~TInPlaceDispatch() override;

    IUnknown* FindInterface(REFIID iid) noexcept override;

private:
    static TInPlaceDispatch* FindClaimed(IDispatch* object);
};

}  // namespace lingotrove
