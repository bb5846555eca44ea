/*
 * Turns the questions of a dictionary engine into events of its control. CreateComponent makes the
 * engine and gives it one callable for each question; each callable fires its event with arguments
 * that the host can change, then hands the engine what the host left in them.
 */
#include "controls/dictionaries/user_control.h"

#include <functional>
#include <memory>

#include "controls/dictionaries/record_objects.h"
#include "engine/dictionary/user_dictionary.h"

namespace lingotrove {
namespace {

enum UserDictionaryEvent : DISPID {
    kTranslateEvent = 5,
    kLanguageCountEvent = 11,
    kLanguageDataEvent = 12,
    kLocaleCountEvent = 13,
    kLocaleDataEvent = 14,
};

auto AskForCount(TOcxControl& control, DISPID event) {
    return [&control, event](TQoUserDictionary&) {
        int count = 0;
        // The count starts at 0, so that is the answer when no handler changes it.
        control.FireEvent(event, std::ref(count));
        return count;
    };
}

/// The engine lends its record only for the event, while the host may keep the object: so the host fills a copy.
template <typename Record, typename Object>
auto AskForRecord(TOcxControl& control, DISPID event, ComPtr<Object> (*createObject)(std::shared_ptr<Record>)) {
    return [&control, event, createObject](TQoUserDictionary&, int index, Record& record) {
        const auto copy = std::make_shared<Record>(record);
        control.FireEvent(event, index, createObject(copy));
        // The engine's record takes the host's changes as soon as the event returns; what the host
        // does later to an object it kept does not reach it.
        record = *copy;
    };
}

auto AskForTranslation(TOcxControl& control) {
    return [&control](TQoUserDictionary&, std::string_view native, std::string& translation) {
        // Success is assumed, so a host that has no translation must clear the flag itself.
        bool succeeded = true;
        translation.clear();
        control.FireEvent(kTranslateEvent, native, std::ref(translation), std::ref(succeeded));
        return succeeded;
    };
}

}  // namespace

void TQoUserDictionaryOCX::CreateComponent() {
    TQoUserDictionary& engine = MakeDictionary<TQoUserDictionary>();
    // The callables hold a plain reference to this control, so the engine must not call them once
    // the control is gone.
    engine.OnLanguageCount = AskForCount(*this, kLanguageCountEvent);
    engine.OnLanguageData = AskForRecord(*this, kLanguageDataEvent, &CreateLanguageDispatch);
    engine.OnLocaleCount = AskForCount(*this, kLocaleCountEvent);
    engine.OnLocaleData = AskForRecord(*this, kLocaleDataEvent, &CreateLocaleDispatch);
    engine.OnTranslate = AskForTranslation(*this);
}

}  // namespace lingotrove
