/*
 * Sets up a host form with the library's controls, a label and a list, and tells a test when the
 * library comes into the host's code. Events, reads and writes of watched properties and calls on
 * lent objects end in CallOut, which passes the name of the place to OnCallOut if that is set.
 * Translate, ChangeLanguages, Format and SaveAndLoad exercise the controls and swallow their
 * failures. The destructor unloads the form and checks that the library has let go of the host's
 * objects.
 */
#include "hostile/harness/scene.h"

#include <memory>

#include <gtest/gtest.h>

#include "end_to_end/dictionaries/recordset.h"
#include "hostile/harness/type_library.h"

namespace lingotrove::test {
namespace {

constexpr int kEveryOption = 255;
constexpr int kPrimaryLanguages[Sources::kLanguageCount]{LANG_ENGLISH, LANG_HEBREW, LANG_GERMAN, LANG_JAPANESE};

// Stands between the library and an object of the host, and runs onCall before an Invoke is handed
// on.
class Relay final : public Scriptable {
public:
    Relay(const Value& target, std::function<void()> onCall)
        : m_target(target.Dispatch()), m_onCall(std::move(onCall)) {}

    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* details, UINT* badArgument) override {
        // An exception from onCall becomes a failed result, and the target is then not called, so
        // the library sees its own call fail.
        const HRESULT outcome = Guarded(m_onCall);
        return FAILED(outcome) ? outcome
                               : m_target->Invoke(id, iid, locale, flags, parameters, result, details, badArgument);
    }

private:
    ComPtr<IDispatch> Fallback() const override { return m_target; }

    ComPtr<IDispatch> m_target;
    std::function<void()> m_onCall;
};

}  // namespace

bool Attempt(const std::function<void()>& call) {
    // Only S_OK counts as success; another success code, such as S_FALSE, does not.
    return FailureOf(call).Result == S_OK;
}

// Embed works on Host, so Host has to be declared before these three members.
Scene::Scene(Sources& sources, const std::string& kind)
    : Dictionary(Embed(kind)), Translator(Embed("QoTranslator")), Module(Embed("QoModule")) {
    AddHostControls();
    Dictionary->Put("CheckLevel", 0);
    Dictionary->Put("Language", Sources::kGerman);
    // Comes after Language is set, because the last branch of Connect replaces that value.
    Connect(kind, sources);
    Translator->Put("Targets", sources.Folder.PathOf("targets.dat"));
    Translator->Put("Options", kEveryOption);
    Translator->Put("MultiByteScale", 120);
    Module->Put("TypeName", "*");
}

Scene::~Scene() {
    // OnCallOut may refer to variables of a test body that has ended, and unloading can still
    // bring the library into the host's code.
    OnCallOut = nullptr;
    Host.Object().Unload();
    // The one reference left is the scene's own, in m_lent. The form has to be unloaded before
    // this count, while its controls may still hold others.
    for (const ComPtr<Scriptable>& object : m_lent) {
        EXPECT_EQ(object->References(), 1U) << "The library holds on to an object of the host";
    }
    EXPECT_EQ(Label->References(), 1U) << "The library holds on to the label";
    EXPECT_EQ(Host.Object().References(), 1U) << "The library holds on to the form";
}

ComPtr<ActiveXControl> Scene::Embed(const std::string& className) {
    ActiveXControl& control = Host.Embed(className + ".Ctrl", className);
    // Each declared event is handled, even if the handler does nothing but call out, so that a
    // test can disturb it.
    for (const DescribedMember& event : MembersOf("_D" + className + "Events")) {
        On(control, event.Name);
    }
    return &control;
}

ComPtr<ActiveXControl> Scene::EmbedCommonDialog() {
    const auto settings = Make<Scriptable>();
    settings->Field("Flags", 1).Field("Filter", "Texts|*.txt").Field("FontName", "Arial").Field("HelpFile", "");
    const auto printer = Make<Scriptable>();
    printer->Field("DeviceName", "Laser").Field("DriverName", "winspool").Field("Port", "FILE:");

    const ComPtr<ActiveXControl> control = Embed("QoCommonDialog");
    control->Set("CommonDialog", Watched(settings, "the dialog's settings"));
    control->Set("Printer", Watched(printer, "the printer"));
    return control;
}

// Closes first, so that Open starts anew. A step is tried even if the one before it failed, and
// the result is empty if the caption cannot be read.
std::string Scene::Translate() const {
    std::string caption;
    Attempt([&] { Dictionary->Call("Close"); });
    Attempt([&] { Dictionary->Call("Open"); });
    Attempt([&] { Translator->Call("Translate"); });
    Attempt([&] { Dictionary->Call("TranslateContext", "Open", "frmShop", "lstState"); });
    Attempt([&] { caption = Label->Get("Caption").Text(); });
    return caption;
}

void Scene::ChangeLanguages() const {
    // German comes last, so that a scene that is used further is back in the language that its
    // constructor first chose.
    for (const int language : {Sources::kHebrew, Sources::kJapanese, Sources::kGerman}) {
        Attempt([&] { Dictionary->Put("Language", language); });
    }
    for (const char* record : {"LanguageData", "LocaleData"}) {
        Attempt([&] { Dictionary->Call(record).Call("GetDisplayName", 1, Dictionary->Control()); });
    }
}

void Scene::Format() const {
    // The fraction is the time of day: 0.8 of 24 hours is 19.2 hours, or 19:12.
    const Value evening = Value::Date(36'585.8);
    Attempt([&] {
        const Value format = Translator->Call("QoFormat");
        Attempt([&] { format.Call("StrToDateTime", format.Call("DateTimeToStr", evening)); });
        Attempt([&] { format.Call("FormatDateTime", "dddddd ddd mmm t ampm", evening); });
        Attempt([&] { format.Call("FormatStr", "%m %m %n", -1234.5, 1234.5, 1234.5); });
        Translator->Call("QoLXUtil").Call("QoWeekEx", evening);
    });
}

void Scene::SaveAndLoad() const {
    // The list holds copies of the pointers, so both controls stay alive throughout the loop,
    // whatever loading sets off.
    for (const ComPtr<ActiveXControl>& control : {Dictionary, Translator}) {
        Attempt([&] { control->Load(false, control->Save()); });
    }
}

void Scene::Use() const {
    Translate();
    ChangeLanguages();
    Format();
    SaveAndLoad();
}

void Scene::CallOut(const std::string& place) const {
    if (OnCallOut) {
        OnCallOut(place);
    }
}

void Scene::AddHostControls() {
    Label = &Host.Add("Label", "lblState(1)", "Open", {}, &Host.Add("Frame", "fraState", "Open"));
    List = &Host.Add("ListBox", "lstState");
    List->Call("AddItem", "Open");
    List->Call("AddItem", "Shut");
    // The properties need their first values by now, because Watch reads them once and answers
    // from its own copy afterwards.
    Watch(*Label.Get(), {"Name", "Caption", "Left", "Alignment", "Font"});
    Watch(*List.Get(), {"ListCount", "RightToLeft"});
    Watch(Host.Object(), {"Name", "Controls", "ScaleWidth", "Height"});
}

void Scene::Connect(const std::string& kind, Sources& sources) {
    if (kind == "QoFileDictionary") {
        Dictionary->Put("FileName", sources.Folder.PathOf("texts.txt"));
        Dictionary->Put("LanguageFileName", sources.Folder.PathOf("languages.txt"));
        Dictionary->Put("LocaleFileName", sources.Folder.PathOf("locales.txt"));
    } else if (kind == "QoBinaryDictionary") {
        Dictionary->Put("FileName", sources.Folder.PathOf("texts.lxd"));
    } else if (kind == "QoServerDictionary") {
        Dictionary->Put("Port", sources.Server().Port());
    } else if (kind == "QoODBCDictionary") {
        Dictionary->Put("Datasource", sources.Database().Name());
        Dictionary->Put("TableName", "Texts");
        Dictionary->Put("LanguageTableName", "Languages");
    } else if (kind == "QoDBDictionary") {
        std::vector<Row> languages;
        for (const int primary : kPrimaryLanguages) {
            languages.push_back({"Language", "Kieli", primary, "", 1});
        }
        // The columns follow the order of kPrimaryLanguages, so German, the third, finds "Offen".
        const std::vector<Row> texts{{"Open", "Open he", "Offen", "Open ja"}};
        Dictionary->Set("LanguageRecordSet", Watched(Make<Recordset>(languages), "the recordset of languages"));
        Dictionary->Set("RecordSet", Watched(Make<Recordset>(texts), "the recordset of translations"));
    } else if (kind == "QoUserDictionary") {
        AnswerAsUserDictionary();
    } else {
        Dictionary->Put("SingleByteOptions", kEveryOption);
        Dictionary->Put("Language", 1);
    }
}

void Scene::AnswerAsUserDictionary() {
    ActiveXControl& control = *Dictionary.Get();
    On(control, "OnLanguageCount", [](const Arguments& event) { event.Set(0, Sources::kLanguageCount); });
    On(control, "OnLanguageData", [](const Arguments& event) {
        event[1].Put("EnglishName", "Language");
        event[1].Put("NativeName", "Kieli");
        // The remainder keeps an index past the last language within the array: kLanguageCount
        // itself leads to 0, which is English.
        event[1].Put("Primary", kPrimaryLanguages[event[0].Int() % Sources::kLanguageCount]);
        event[1].Put("DefaultSub", 1);
    });
    On(control, "OnLocaleCount", [](const Arguments& event) { event.Set(0, 1); });
    On(control, "OnLocaleData", [](const Arguments& event) {
        event[1].Put("Primary", LANG_GERMAN);
        event[1].Put("Sub", 1);
        for (const char* name :
             {"EnglishLanguageName", "NativeLanguageName", "EnglishCountryName", "NativeCountryName"}) {
            event[1].Put(name, "Name");
        }
    });
    On(control, "OnTranslate", [](const Arguments& event) { event.Set(1, "Offen"); });
}

void Scene::On(ActiveXControl& control, const std::string& event, const Handler& handler) {
    // The handler goes first, so its answers are already in the arguments when a test does its
    // mischief. As this is captured, the scene must stay at its address while the control can
    // raise events.
    control.On(event, [this, handler, place = control.TypeName() + "." + event](const Arguments& arguments) {
        if (handler) {
            handler(arguments);
        }
        CallOut(place);
    });
}

void Scene::Watch(Scriptable& object, std::initializer_list<const char*> properties) {
    for (const char* property : properties) {
        // Reader and writer share one value, so a read returns what was last written.
        const auto value = std::make_shared<Value>(object.Get(property));
        const std::string place = object.TypeName() + "." + property;
        object.Property(
            property,
            [this, value, place] {
                // Calls out before the value is fetched, so the library gets a change that was
                // made in the meantime.
                CallOut("a read of " + place);
                return *value;
            },
            [this, value, place](const Arguments& arguments) {
                *value = arguments.Last();
                CallOut("a write of " + place);
            });
    }
}

Value Scene::Watched(const Value& object, const std::string& name) {
    // m_lent keeps the relay and not the object behind it, so it is the references to the relay
    // that the destructor counts.
    return m_lent.emplace_back(Make<Relay>(object, [this, name] { CallOut(name); }).Get());
}

}  // namespace lingotrove::test
