#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/translator/bidirectional_state.h"
#include "engine/translator/custom_translator.h"
#include "engine/translator/native_values.h"
#include "engine/translator/targets.h"

namespace lingotrove {

struct FontChoice {
    std::string Name;
    double Size = 0;  ///< in points, with the fraction that a host's font may have
    int Height = 0;   ///< the exact height in pixels of a form's font of this size, else 0
};

/// Translates a host, by default its owner, and all that the host owns: the target properties from their native
/// texts, then the font, the size and the direction. A handler may destroy components and call back in; one that
/// destroys the translator ends the pass with `EQoLingo`.
///
/// A translator for another kind of control overrides the virtual operations, which get that control as a component.
class TQoTranslator : public TQoCustomTranslator {
public:
    using TQoTranslateNotifyEvent = std::function<void(TQoTranslator& translator, TComponent& component)>;
    using TQoRestrictComponentEvent =
        std::function<void(TQoTranslator& translator, TComponent& component, TQoRestrictions& restrictions)>;
    using TQoRestrictObjectEvent = std::function<void(TQoTranslator& translator, TObject& object, bool& translate)>;
    using TQoRestrictPropertyEvent =
        std::function<void(TQoTranslator& translator, TObject& object, std::string_view name, bool& translate)>;

    ~TQoTranslator() override;

    std::string_view ClassName() const override { return "TQoTranslator"; }
    const PropertyTable& Properties() const override;
    void DefineProperties(TFiler& filer) override;

    /// Null when there is neither a host nor an owner.
    virtual TComponent* GetHostComponent();
    HWND GetHandle() override;

    /// That of the language of the last pass.
    TQoReadingOrder ReadingOrder() const { return m_readingOrder; }

    /// Links the named or the default dictionary if none is linked, and opens it. Does nothing without targets.
    void Translate() override;
    void TranslateHost(TComponent& host);

    /// Puts the dictionary on its native language, translates and unbinds.
    void TranslateToNative();

    void DictionaryChanged(bool languageChanged, bool localeChanged) override;

    /// Also forgets the host and the native values.
    void UnBind() override;
    void ReleaseDictionary() override;

    /// The walk from one component: first those that it owns, then itself.
    virtual void TranslateComponent(TComponent& component, TQoRestrictions restrictions);

    /// What `OnRestrictProperty` says.
    bool AllowsProperty(TObject& object, std::string_view name);

    /// The translation of the native text behind `value`, which the caller then writes into the property.
    std::string DoTranslateContextString(const ObjectIdentity& object, std::string_view componentName,
                                         std::string_view propertyName, std::string_view value);
    std::string DoTranslateString(const ObjectIdentity& object, std::string_view propertyName, std::string_view value);

    /// Puts the native text behind `value` on the batch list, and gives its index there.
    int AddTranslation(const ObjectIdentity& object, std::string_view componentName, std::string_view propertyName,
                       std::string_view value);

    /// A prescan collects the text and gets nothing to write; the pass proper gets the translation.
    std::optional<std::string> CollectOrTranslate(const ObjectIdentity& object, std::string_view componentName,
                                                  std::string_view propertyName, std::string_view value);

    /// The same for every line of a list, in place.
    void TranslateStrings(const ObjectIdentity& object, std::string_view componentName, TStrings& strings,
                          std::string_view propertyName);

    /// These raise `Exception` for a property that has not been translated.
    std::string GetNativePropertyValue(const ObjectIdentity& object, std::string_view propertyName) const;
    std::string GetNativePropertyValueEx(const ObjectIdentity& object, std::string_view propertyName,
                                         std::string_view currentValue) const;

    /// Null for a component that is no control, and for one that has no state and is not to get one.
    std::shared_ptr<TQoBidirectionalState> GetBidirectionalState(TComponent& component, bool create);

    /// Put one flipped control, or all, at the mirrored place again after a parent was resized.
    virtual void UpdateControl(TComponent& component);
    virtual void UpdateControls();

    TQoReadingOrder NativeLayout = qoroLeftToRight;  ///< the direction that the host was designed in
    TQoTargetProperties Targets;
    TQoTranslatorOptions Options = kDefaultTranslatorOptions;
    int MultiByteScale = 100;  ///< in percent
    TQoTranslateNotifyEvent OnTranslate;
    TQoTranslateNotifyEvent OnScale;
    TQoRestrictComponentEvent OnRestrictComponent;
    TQoRestrictObjectEvent OnRestrictObject;
    TQoRestrictPropertyEvent OnRestrictProperty;

protected:
    /// While designing, this detects the targets on `GetHostComponent`.
    void Inserted() override;
    void Loaded() override;
    void Notification(TComponent& component, TOperation operation) override;
    void DoTranslate() override;

    virtual void TranslateProperties(TComponent& component, TQoRestrictions restrictions);
    virtual void TranslateCustom(TComponent& component);

    /// The name of the form in the context of every lookup.
    virtual std::string HostName();

    /// The font that the host has now, as at its designed size, and the one that it had before this binding.
    virtual FontChoice GetHostFont();
    const FontChoice& NativeFont() const { return m_nativeFont; }

    /// The font of the active language; what the language leaves open is that of `native`.
    FontChoice LanguageFont(const FontChoice& native) const;

    /// Gives the host that font, if it is a form.
    virtual void UpdateFont();

    /// False, with nothing done, for a host that cannot be scaled.
    virtual bool ScaleHost(TComponent& host, int multiplier, int divisor);

    /// What the state of a control is kept under.
    virtual ObjectIdentity GetIdentity(TComponent& component);

    /// A state with the control's place and font; null for a component that is no control.
    virtual std::shared_ptr<TQoBidirectionalState> CreateBidirectionalState(TComponent& component);

    /// Called in every pass, for each control but the host.
    virtual void FlipControl(TComponent& component, TQoBidirectionalState& state);
    virtual void UnFlipControl(TComponent& component, TQoBidirectionalState& state);

    /// Called for a control when it leaves its designed direction and when it returns, so this may toggle; for any
    /// other component in every pass.
    virtual void ChangeComponentReadingOrder(TComponent& component);

    /// For `ChangeComponentReadingOrder`, before and after it changes anything else: away from the designed direction
    /// the window gets the styles of the reading order, and on the way back those that were saved.
    void SaveWindowStyles(TComponent& control, HWND window);
    void ChangeWindowStyles(TComponent& control, HWND window, LONG styleBits);

    /// These hold references to the controls of a host, as the native values do until `UnBind`.
    BidirectionalStateList m_bidirectionalStates;

private:
    bool LinkDictionary();
    void Bind();
    void RunPass();
    void PreScan();
    void WalkHost();
    void TranslateOwned(const TComponent& owner, TQoRestrictions restrictions);
    void SetFormFont(int percent);
    void MirrorComponent(TComponent& component, TQoRestrictions restrictions);
    void UpdateScale();
    /// The percentage of its designed size that the host has, as this translator or an earlier binding of it left it.
    int HostScale();
    void UpdateMirroredState();
    bool IsAgainstNativeLayout() const { return m_readingOrder != NativeLayout; }
    std::string FindTranslation(const std::string& native, const std::string& componentName);

    TQoReadingOrder m_readingOrder = qoroLeftToRight;
    Weak<TComponent> m_hostComponent;
    TQoTranslatorTable m_table;
    FontChoice m_nativeFont;
    bool m_nativeFontKnown = false;
    bool m_binding = false;
    int m_nesting = 0;       ///< the calls of `Translate` that are under way
    bool m_runaway = false;  ///< they have nested too deeply
};

}  // namespace lingotrove
