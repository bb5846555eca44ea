#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "activex/host/host_control.h"
#include "activex/host/targets_table.h"
#include "engine/translator/translator.h"

namespace lingotrove {

class TQoTranslatorEx;
class TQoTranslatorOCX;

/// What `Targets_` and `Dictionary_` show while they name nothing.
inline constexpr std::string_view kDefaultSetting = "(default)";

/// The first translator that got a targets table. Those without one of their own use its table.
struct MasterTranslator {
    Weak<TQoTranslatorEx> Translator;
};

/// The table in the configured root folder; empty when none is configured.
std::string DefaultTargetsFileName();

/// Every object that the translator inside a host walks is the wrapper of one of the host's controls.
inline TComponentOCX& WrapperOf(TObject& object) {
    return dynamic_cast<TComponentOCX&>(object);
}

/// What a control's native values and state are kept under. It holds a reference, so that no later control is taken
/// for this one, unless the control is one of ours, which must go when the host releases it.
ObjectIdentity IdentityOf(TComponentOCX& control);

/// The translator as it runs inside a host. It reaches the host's controls through automation, takes their properties
/// from a targets table, and leaves special cases to the module controls. An error only ends the pass.
class TQoTranslatorEx final : public TQoTranslator {
public:
    explicit TQoTranslatorEx(TQoTranslatorOCX& control) : TranslatorControl(control) {}

    std::string_view ClassName() const override { return "TQoTranslatorEx"; }
    const PropertyTable& Properties() const override;
    void DefineProperties(TFiler& filer) override;

    /// The name of the targets file. Setting it loads the table, and raises when the file holds none.
    std::string Targets_();
    void SetTargets_(std::string_view fileName);

    /// Gives a translator that is being designed, and has not been told otherwise, the default table.
    void LoadDefaultTable();

    /// Its own table, else that of the master translator, else null.
    const TOlePropertyManager* GetPropertyManager() const;

    /// Replaces the table that it uses. Where there is none, a table with something in it becomes its own.
    void ReplaceTable(TOlePropertyManager table);

    /// The form to translate: the object that was set, else the control's container. Raises when there is none.
    ComPtr<IDispatch> GetHost() const;
    void SetHost(ComPtr<IDispatch> host);

    /// Unbinds and lets go of every object of the host, whose form holds this translator in turn.
    void ReleaseHost();

    /// The form has a wrapper only during a pass.
    TComponent* GetHostComponent() override { return m_pass ? m_pass->host.get() : nullptr; }
    HWND GetHandle() override;
    void Translate() override;
    void TranslateComponent(TComponent& component, TQoRestrictions restrictions) override;
    void UpdateControl(TComponent& component) override;
    void UpdateControls() override;

    TQoTranslatorOCX& TranslatorControl;
    std::string Dictionary_{kDefaultSetting};

private:
    /// What lasts for one pass; a handler that translates again gets another.
    struct Pass {
        std::unique_ptr<TComponentOCX> host;
        std::unordered_map<const void*, ObjectIdentity> walked;
        std::map<std::pair<std::string, int>, std::string> actualFontNames;
    };

    // The stored table.
    void Loaded() override;
    void KeepTable(TOlePropertyManager table);
    void ReloadTable();

    // The walk.
    void DoTranslate() override;
    ComPtr<IOleContainer> FindContainer() const;
    std::unique_ptr<TComponentOCX> FindHostForm() const;
    std::string HostName() override;
    ObjectIdentity GetIdentity(TComponent& component) override;
    void TranslateProperties(TComponent& component, TQoRestrictions restrictions) override;
    /// Tells whether the property holds a text.
    bool TranslateProperty(TComponentOCX& control, const ReachedProperty& property, ComPtr<IDispatch>& lastHolder);
    void TranslateCustom(TComponent& component) override;

    // Fonts and scaling.
    FontChoice GetHostFont() override;
    void UpdateFont() override;
    std::optional<int> LanguageCharset() const;
    std::string GetActualFontName(const std::string& name, int charset);
    void ChangeFontCharset(TComponentOCX& control);
    void ChangeObjectCharset(TComponentOCX& object);
    bool ScaleHost(TComponent& host, int multiplier, int divisor) override;

    // Mirroring.
    std::shared_ptr<TQoBidirectionalState> CreateBidirectionalState(TComponent& component) override;
    void FlipControl(TComponent& component, TQoBidirectionalState& state) override;
    void UnFlipControl(TComponent& component, TQoBidirectionalState& state) override;
    void ChangeComponentReadingOrder(TComponent& component) override;

    std::string m_targets{kDefaultSetting};
    std::optional<TOlePropertyManager> m_propertyManager;
    ComPtr<IDispatch> m_hostObject;
    Pass* m_pass = nullptr;
    bool m_releaseAfterPass = false;
};

}  // namespace lingotrove
