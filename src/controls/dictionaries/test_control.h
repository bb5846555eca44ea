/*
 * Declares a dictionary control that builds its own kind of engine component in CreateComponent,
 * and the automation object that serves a member table with that engine, in its concrete type, as
 * the subject.
 */
#pragma once

#include "controls/dictionaries/dictionary_control.h"
#include "controls/dictionaries/dictionary_dispatch.h"

namespace lingotrove {

class TQoTestDictionary;

/// The control of a dictionary of pseudo-translations.
class TQoTestDictionaryOCX final : public TQoDictionaryOCX {
public:
    explicit TQoTestDictionaryOCX(const TOleRegisterEntry& entry);

private:
    void CreateComponent() override;
};

class TQoTestDictionaryDispatch final : public TQoDictionaryDispatch {
public:
    using TQoDictionaryDispatch::TQoDictionaryDispatch;

    const MemberTable& Members() const override;
    TQoTestDictionary& Subject() const;
};

}  // namespace lingotrove
