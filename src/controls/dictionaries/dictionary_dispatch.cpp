#include "controls/dictionaries/dictionary_dispatch.h"

#include <memory>
#include <utility>

#include "activex/automation/members.h"
#include "activex/host/host_objects.h"
#include "controls/dictionaries/dialog_members.h"
#include "controls/dictionaries/record_objects.h"
#include "controls/objects/list_objects.h"
#include "controls/translator/host_translator.h"
#include "controls/translator/translator_control.h"
#include "platform/base/string_list.h"

namespace lingotrove {
namespace {

using Engine = TQoDictionary;

void TranslateWindow(Engine& engine, int window, std::string_view text, bool resize) {
    engine.TranslateWindow(static_cast<HWND>(LongToHandle(window)), text, resize);
}

void SetTimeFormats(int clock, int markPosition, bool leadingZeros, ByRef<std::string> shortFormat,
                    ByRef<std::string> longFormat) {
    const TimePatterns patterns = Engine::SetTimeFormats(clock, markPosition, leadingZeros);
    shortFormat.Set(patterns.Short);
    longFormat.Set(patterns.Long);
}

ComPtr<TQoLocaleDispatch> GetLocaleDataById(Engine& engine, int id) {
    auto locale = std::make_shared<TQoLocale>();
    return engine.GetLocaleDataById(id, *locale) ? CreateLocaleDispatch(std::move(locale)) : nullptr;
}

ComPtr<TListDispatch> GetLocales(Engine& engine) {
    ComPtr<TListDispatch> list = CreateListDispatch();
    for (TQoLocale& locale : engine.GetAllLocales()) {
        list->AddObject(CreateLocaleDispatch(std::make_shared<TQoLocale>(std::move(locale))));
    }
    return list;
}

void FreeList(const ComPtr<IDispatch>& object) {
    if (const auto list = TInPlaceDispatch::Recognize<TListDispatch>(object.Get())) {
        list->Clear();
    }
}

ComPtr<TStringListDispatch> GetPrimaryLanguages(Engine& engine, bool native) {
    auto names = std::make_shared<TStringList>();
    engine.GetPrimaryLanguages(*names, native);
    return CreateStringListDispatch(std::move(names));
}

ComPtr<TStringListDispatch> GetSubLanguages(Engine& engine, const ComPtr<IDispatch>& primary, bool native) {
    const auto language = TInPlaceDispatch::Recognize<TQoLanguageDispatch>(primary.Get());
    if (!language) {
        throw EMemberResult(DISP_E_TYPEMISMATCH);
    }
    auto names = std::make_shared<TStringList>();
    engine.GetSubLanguages(language->Subject(), *names, native);
    return CreateStringListDispatch(std::move(names));
}

/// The translators of the library's own forms have no control to be seen by.
ComPtr<IDispatch> GetTranslator(const Engine& engine, int index) {
    auto* const translator = dynamic_cast<TQoTranslatorEx*>(&engine.GetTranslator(index));
    return translator ? GetExtendedDispatch(&translator->TranslatorControl) : nullptr;
}

}  // namespace

const MemberTable& TQoDictionaryDispatch::Members() const {
    using Self = TQoDictionaryDispatch;
    static const MemberTable inherited = WithDialogMembers(TLingoLangDispatch::Members());
    static const MemberTable table = inherited.With<Self>({
        Method(24, &Engine::GetDefaultLanguage),
        Property(kLanguageId, &Engine::Language, &Engine::SetLanguage),
        Property(26, &Engine::ActiveLocale, &Engine::SetLocale),
        Method(27, &Engine::ActiveLanguage),
        Method(28, [](Engine& engine) { return CreateLanguageDispatch(engine.ActiveLanguageData()); }),
        Method(29, [](Engine& engine) { return CreateLocaleDispatch(engine.ActiveLocaleData()); }),
        Method(30, &Engine::LanguageLocale),
        Property(kPrimaryLanguageId, &Engine::PrimaryLanguage, &Engine::SetPrimaryLanguage),
        Property(kSubLanguageId, &Engine::SubLanguage, &Engine::SetSubLanguage),
        Method(34, [](Engine& engine, int index) { return CreateLanguageDispatch(engine.GetLanguage(index)); }),
        Method(35, &Engine::LanguageCount),
        Method(36, &GetTranslator),
        Method(37, &Engine::GetTranslatorCount),
        Method(38, [](Engine& engine, int index) { return CreateLocaleDispatch(engine.GetLocale(index)); }),
        Method(39, &Engine::LocaleCount),
        Method(40, &Engine::IsLocaleSupported),
        Method(42, &Engine::IsOpen),
        Method(46, &Engine::Open),
        Method(48, &Engine::Close),
        Method(50, &Self::Translate),
        Method(70, &GetLocales),
        Method(71, &GetLocaleDataById),
        Method(72, &Engine::LocaleToLanguage),
        Method(73, &GetPrimaryLanguages),
        Method(74, &GetSubLanguages),
        Property(kDictionaryNameId, &Engine::DictionaryName),
        Method(86, &Engine::CompareStr),
        Method(87, &Engine::CompareText),
        Method(88, &Engine::DoesTranslationExist),
        Property(89, &Engine::CheckLevel),
        Property(90, &Engine::MissingTranslation),
        Property(kOptionsId, &Engine::Options),
        Method(102, &FreeList),
        Method(147, &TranslateWindow),
        Method(160, [](Engine& engine) { return CreateListDispatch(engine.GetAllLocaleIds()); }),
        Property(183, &Engine::Binding),
        Method(192, &Engine::GetTranslationMode),
        Method(193, &Engine::DoesContextTranslationExist),
        Method(194, &Engine::TranslateContext),
        Method(195, &Engine::SynchronizeLocale),
        Method(196, &Engine::SynchronizeLanguage),
        Method(197, &Engine::TranslateDateFormat),
        Method(198, &SetTimeFormats),
        Method(199, [] { throw Exception("Obsolete operation"); }),
        Method(200, &Engine::NativeLocale),
        Property(203, &Engine::Euro, &Engine::SetEuro),
        Method(206, &Engine::ContextType),
        Method(207, &Engine::GetContextCode),
        Method(215, &Engine::CanBeOpened),
        Method(216, &IsEMUMember),
    });
    return table;
}

Variant TQoDictionaryDispatch::Translate(std::string_view native) {
    // Taken out for the time of the lookup, whose handler may translate too.
    std::string translation = std::move(m_lastTranslation);
    Subject().TranslateInto(native, translation);
    m_lastTranslation = std::move(translation);
    return m_lastTranslation;
}

}  // namespace lingotrove
