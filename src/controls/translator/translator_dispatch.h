/*
 * Declares the automation side of the translator control, which finds members by number and passes
 * calls to the control or its engine.
 */
#pragma once

#include "controls/control_base.h"

namespace lingotrove {

class TQoTranslatorEx;
class TQoTranslatorOCX;

/// The translator control as a host's code sees it.
class TQoTranslatorDispatch final : public TLingoLangDispatch {
public:
    using TLingoLangDispatch::TLingoLangDispatch;

    const MemberTable& Members() const override;
    TQoTranslatorEx& Subject() const;

private:
    TQoTranslatorOCX& Translator() const;

    ComPtr<IDispatch> Dictionary() const;
    // Const, like its neighbours, because the change is made to the control.
    void SetDictionary(const Variant& value) const;
    void SetDictionary_(std::string_view name) const;
    void Translate() const;
};

}  // namespace lingotrove
