#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionary/listener.h"
#include "engine/dictionary/options.h"
#include "engine/dictionary/translation.h"
#include "engine/errors.h"
#include "engine/locale/language.h"
#include "engine/locale/locale.h"
#include "platform/base/format_settings.h"
#include "platform/components/component.h"

namespace lingotrove {

/// The base of every dictionary. A subclass supplies languages, custom locales and translations; this class keeps the
/// active language and locale, tells translators and handlers of a change, and answers lookups.
///
/// Records are shared with whoever asks for them: they outlive a change of language, and the dictionary too.
class TQoDictionary : public TComponent {
public:
    TQoDictionary();
    ~TQoDictionary() override;

    std::string_view ClassName() const override { return "TQoDictionary"; }
    const PropertyTable& Properties() const override;

    /// The data, which a subclass fills into an empty record. This class asks for no index outside the counts.
    virtual int LanguageCount() = 0;
    virtual void LanguageData(int index, TQoLanguage& language) = 0;
    virtual int LocaleCount() = 0;
    virtual void LocaleData(int index, TQoLocale& locale) = 0;
    virtual int TranslationCount() { return 0; }

    /// Does nothing when the dictionary is open or cannot be opened. After a failure it is closed.
    virtual void Open();

    /// Unbinds the translators. The active records and the formatting settings stay as they are.
    virtual void Close();
    virtual bool CanBeOpened() { return true; }
    bool IsOpen() const { return m_phase == Phase::Open; }

    /// What is asked for: stored while the dictionary is closed, and activated at once while it is open. A put while
    /// it is open tells of what it changed in effect, and of nothing when that was in effect already. A change that
    /// fails, for whatever reason, then changes nothing, and nobody is told. A locale that neither the dictionary nor
    /// the system knows, or that has no ANSI code page, is refused at every check level, and a part of a locale outside
    /// its bits at once.
    int Language() const { return m_language; }
    void SetLanguage(int language);
    int Locale() const { return m_locale; }
    void SetLocale(int locale);
    int PrimaryLanguage() const { return QoGetPrimaryFromLocale(m_locale); }
    void SetPrimaryLanguage(int primary);
    int SubLanguage() const { return QoGetSubFromLocale(m_locale); }
    void SetSubLanguage(int sub);

    /// Also sets the library-wide Euro mode and currency symbol.
    TQoEuro Euro() const { return m_euro; }
    void SetEuro(TQoEuro euro);

    /// What is in effect. The records are never null; they are empty until the first `Open`.
    int ActiveLanguage() const { return m_active.Language; }
    int ActiveLocale() const { return m_active.Locale; }
    std::shared_ptr<TQoLanguage> ActiveLanguageData() const { return m_active.LanguageData; }
    std::shared_ptr<TQoLocale> ActiveLocaleData() const { return m_active.LocaleData; }

    /// The active language with its selected sub-language, or the locale that the language was chosen by.
    int LanguageLocale() const { return m_active.LanguageLocale; }

    /// The language that the code page of the native strings suggests.
    int NativeLocale() const { return m_active.NativeLocale; }

    /// Runs `read` with the dictionary open. One that is closed is opened for it as it would open, but reloads
    /// nothing, applies no locale and tells nobody, and is then closed with what was in effect before put back.
    void Inspect(const std::function<void()>& read);

    /// These make the one fit the other, whatever the binding, and leave `Language` and `Locale` alone.
    virtual void SynchronizeLocale();
    virtual void SynchronizeLanguage();

    /// The raw lookups, without the missing-translation policy. An empty translation counts as found.
    virtual bool GetTranslation(std::string_view native, std::string& translation);
    virtual bool GetContextTranslation(std::string_view native, std::string_view form, std::string_view component,
                                       std::string& translation) = 0;
    bool DoesTranslationExist(std::string_view native);
    bool DoesContextTranslationExist(std::string_view native, std::string_view form, std::string_view component);

    /// A dictionary whose mode is `qotmMultiple` fills `Translation` and `Found` of each row.
    virtual void TranslateList(std::span<TQoTranslation> /*rows*/) {}
    virtual TQoTranslationMode GetTranslationMode() { return qotmSingle; }

    /// The lookups with the policy. One in a context falls back on the plain one.
    std::string Translate(std::string_view native);
    std::string TranslateContext(std::string_view native, std::string_view form, std::string_view component);

    /// `Translate` for a caller that keeps one string for all its results, and so saves an allocation for each.
    void TranslateInto(std::string_view native, std::string& translation);

    /// Gives a window the translation of `text`, or of its own text when that is empty; `resize` widens it to fit,
    /// but only into the room beside it (`WidestBeside`).
    void TranslateWindow(HWND window, std::string_view text, bool resize);

    TQoContextCode GetContextCode() const { return TQoContext::ContextTypeToCode(ContextType); }

    /// -1, 0 or 1, and -2 when the system cannot compare. The `Text` forms ignore case.
    static int CompareStrLocale(std::string_view left, std::string_view right, int locale);
    static int CompareTextLocale(std::string_view left, std::string_view right, int locale);
    int CompareStr(std::string_view left, std::string_view right) const;
    int CompareText(std::string_view left, std::string_view right) const;

    /// The active record itself for the active language, and otherwise a new one. A bad index raises `ERangeError`.
    std::shared_ptr<TQoLanguage> GetLanguage(int index);
    std::shared_ptr<TQoLocale> GetLocale(int index);

    virtual std::vector<TQoLanguage> GetLanguages();

    /// The first language that passes the check level, or -1. A language 0 without a primary language does not count.
    int GetDefaultLanguage();

    /// The index of the language that suits a locale best, or -1.
    int LocaleToLanguage(int locale);

    /// These append names, each with its primary language or its locale as the line's object.
    virtual void GetPrimaryLanguages(TStrings& names, bool native);
    void GetSubLanguages(const TQoLanguage& language, TStrings& names, bool native);

    /// The custom locales.
    virtual std::vector<TQoLocale> GetLocales();

    /// False for a locale that the system lacks or has no ANSI code page for; in the list such a one is empty.
    static bool GetSystemLocaleData(int id, TQoLocale& locale);
    static std::vector<TQoLocale> GetSystemLocales();
    static std::vector<int> GetSystemLocaleIds();

    /// Both kinds of locale, a custom one taking the place of the system's.
    bool GetLocaleDataById(int id, TQoLocale& locale);
    std::vector<TQoLocale> GetAllLocales();
    std::vector<int> GetAllLocaleIds();
    virtual bool IsLocaleSupported(int id);

    /// The locale that the user's or the system's default stands for; any other as it is.
    static int ResolveLocale(int locale);

    static bool IsLanguageSupportedBySystem(const TQoLanguage& language);
    static bool IsLanguageSupportedByCodePage(const TQoLanguage& language);
    static bool IsLocaleDataSupportedByCodePage(const TQoLocale& locale);

    /// Whether a record passes the check level.
    bool PassesCheck(const TQoLanguage& language) const;
    bool PassesCheck(const TQoLocale& locale) const;

    /// With `translate`, the names go through `dictionary`, or else through the default one if there is one.
    static std::string GetLanguageDisplayName(std::string_view name, int primary, int codePage, bool translate,
                                              TQoDictionary* dictionary);
    static std::string GetSubLanguageDisplayName(std::string_view name, int primary, int sub, bool translate,
                                                 TQoDictionary* dictionary);
    static std::string GetLocaleDisplayName(std::string_view language, std::string_view country, int primary, int sub,
                                            int codePage, bool translate, TQoDictionary* dictionary);

    static TimePatterns SetTimeFormats(int timeFormat, int markPosition, bool leadingZeros);

    /// A date format adapted to the calendar of the thread's locale.
    static std::string TranslateDateFormat(std::string_view format);

    /// The bound translators, in the order in which they came.
    int GetTranslatorCount() const { return static_cast<int>(BoundTranslators().size()); }
    TQoDictionaryListener& GetTranslator(int index) const;
    void AddTranslator(TQoDictionaryListener& translator);
    void RemoveTranslator(const TQoDictionaryListener& translator);
    void UnbindTranslators();

    std::string DictionaryName;
    TQoBinding Binding = qobiLocaleToLanguage;
    TQoDictionaryOptions Options = kDefaultDictionaryOptions;
    TQoMissingTranslation MissingTranslation = qomtUseNative;
    TQoCheckLevel CheckLevel = qoclCodePage;
    TQoContextType ContextType;  ///< set by whoever supplies the data
    TNotifyEvent OnLanguageChange;
    TNotifyEvent OnLocaleChange;

protected:
    /// Reads what a new language or locale needs, before anybody is told of it. Should it fail, the dictionary is put
    /// back as it was, so an override keeps its own data until it has read all of the new.
    virtual void Reload(bool /*languageChanged*/, bool /*localeChanged*/) {}

    /// Applies a new locale, then tells the translators and last the handlers, any of which may close or destroy the
    /// dictionary. An override does its own work first.
    virtual void Changed(bool languageChanged, bool localeChanged);

private:
    enum class Phase { Closed, Opening, Open };

    /// What activating a language or a locale makes of the dictionary.
    struct Activation {
        int Language = 0;
        int Locale = 0;
        int LanguageLocale = 0;
        int NativeLocale = 0;
        std::shared_ptr<TQoLanguage> LanguageData = std::make_shared<TQoLanguage>();
        std::shared_ptr<TQoLocale> LocaleData = std::make_shared<TQoLocale>();
    };

    /// Which of the two a change has changed.
    struct Change {
        bool Language = false;
        bool Locale = false;
    };

    /// All that activating may change, the request included.
    struct Snapshot {
        Activation Active;
        int Language = 0;
        int Locale = 0;
        int LanguageAtOpen = 0;
        TQoContextType ContextType;
    };

    void ActivateRequested();
    /// Runs `activate` and then `Reload`, and puts back all that either changed when one of them fails. What `forced`
    /// names counts as changed even where the index or the identifier stays; where nothing changed, the records in
    /// effect stay too.
    Change Switch(const std::function<void()>& activate, Change forced);
    void Announce(Change change);
    Snapshot Save() const;
    void Restore(Snapshot snapshot);
    void ActivateLanguage(int language);
    /// A locale without an ANSI code page is refused however it comes; one asked for by its identifier must be known.
    void ActivateLocale(int locale, bool asked = false);
    void ActivateLanguageOfLocale();
    int ResolveLanguage(int language);
    void ReadActiveLanguage(int index);
    void ApplyLocale() const;

    std::vector<Weak<TQoDictionaryListener>> BoundTranslators() const;
    bool IsBound(const Weak<TQoDictionaryListener>& translator) const;

    Phase m_phase = Phase::Closed;
    bool m_inspecting = false;  ///< open only for `Inspect`
    TQoEuro m_euro = qoeNormal;
    int m_language = kUserDefaultLanguage;
    int m_languageAtOpen = kUserDefaultLanguage;
    int m_locale = LOCALE_USER_DEFAULT;
    Activation m_active;
    std::vector<Weak<TQoDictionaryListener>> m_translators;
};

/// `Translate` for a caller that may have no dictionary, in which case the text stays as it is.
std::string QoTranslate(TQoDictionary* dictionary, std::string_view native);

}  // namespace lingotrove
