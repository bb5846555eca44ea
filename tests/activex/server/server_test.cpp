#include "activex/server/server.h"

#include <gmock/gmock.h>

#include "activex/control/recording_site.h"
#include "activex/pages/label_page.h"
#include "platform/base/module.h"
#include "platform/base/registry.h"
#include "platform/base/scope.h"
#include "support/gui.h"

namespace lingotrove::test {
namespace {

const std::string kLampId = "{7E570001-0001-4000-8000-000000000000}";
const std::string kLampKey = "CLSID\\" + kLampId;
const std::string kBareKey = "CLSID\\{7E570004-0001-4000-8000-000000000000}";
const std::string kPageKey = "CLSID\\{7E570008-0001-4000-8000-000000000000}";
const std::string kLibraryId = "{7E570000-0001-4000-8000-000000000000}";

class Server : public testing::Test {
protected:
    Server() {
        RegisterTable() = {};
        RegisterTable().AddControl(kLampEntry);
        RegisterTable().AddControl(kBareEntry);
        RegisterTable().AddPage(kLabelPageEntry);
    }

    static ComPtr<IClassFactory> Factory(REFCLSID classId) {
        return Fetch<IClassFactory>([&](auto** factory) {
            return GetClassObject(classId, IID_IClassFactory, reinterpret_cast<void**>(factory));
        });
    }
};

class RegistrationAlone : public Server {
protected:
    ~RegistrationAlone() override {
        RegisterTable().UnregisterAll();
        ::UnRegisterTypeLib(kLampEntry.Library.Id, 2, 3, 0, SYS_WIN32);
    }

    static std::optional<std::string> Read(const std::string& key, const std::string& name = "") {
        return ReadRegistryString(HKEY_CLASSES_ROOT, key, name);
    }
};

TEST_F(Server, CanBeUnloadedOnlyWhenTheHostHoldsNoFactoryObjectOrLock) {
    void* object = this;
    EXPECT_EQ(GetClassObject(SampleId(99), IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(GetClassObject(kLabelPage, IID_IDispatch, &object), E_NOINTERFACE);

    for (const CLSID& classId : {kLampEntry.ClassID, kLabelPage}) {
        EXPECT_TRUE(CanUnloadNow());
        ComPtr<IClassFactory> factory = Factory(classId);
        EXPECT_FALSE(CanUnloadNow());
        EXPECT_EQ(factory->CreateInstance(factory.Get(), IID_IUnknown, &object), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(factory->CreateInstance(nullptr, IID_IStream, &object), E_NOINTERFACE);
        ComPtr<IUnknown> made;
        ASSERT_EQ(factory->CreateInstance(nullptr, IID_PPV_ARGS(made.GetAddressOf())), S_OK);
        factory.Reset();
        EXPECT_FALSE(CanUnloadNow());
    }

    const std::pair<BOOL, bool> locks[]{{TRUE, false}, {TRUE, false}, {FALSE, false},
                                        {FALSE, true}, {FALSE, true}, {TRUE, false}};
    for (const auto& [lock, canUnload] : locks) {
        Factory(kLabelPage)->LockServer(lock);
        EXPECT_EQ(CanUnloadNow(), canUnload);
    }
}

TEST_F(Server, ShowsWhyAControlCouldNotBeMade) {
    TOleRegisterEntry broken = kBareEntry;
    broken.ClassID = SampleId(50);
    broken.Create = [](const TOleRegisterEntry&) -> ComPtr<IUnknown> { throw Exception("No bulb"); };
    RegisterTable().AddControl(broken);

    const OnNextWindow user([](HWND box) {
        EXPECT_EQ(TextOf(box), "Control Creation Error");
        EXPECT_THAT(TextsOf(box), testing::Contains("No bulb"));
        PressButton(box, "OK");
    });
    void* object = nullptr;
    EXPECT_EQ(Factory(broken.ClassID)->CreateInstance(nullptr, IID_IUnknown, &object), E_UNEXPECTED);
}

TEST_F(Server, MakesAControlThatAnotherContainerCanEmbed) {
    const UniqueLibrary containers = LoadSystemLibrary("atl100.dll");
    const auto attach =
        FindEntryPoint<HRESULT(WINAPI*)(IUnknown*, HWND, IUnknown**)>(containers.get(), "AtlAxAttachControl");
    ASSERT_TRUE(attach);
    ComPtr<IOleInPlaceObject> control;
    ASSERT_EQ(Factory(kLampEntry.ClassID)->CreateInstance(nullptr, IID_PPV_ARGS(control.GetAddressOf())), S_OK);
    UniqueWindow window = RecordingSite::NewWindow();
    ComPtr<IUnknown> container;
    ASSERT_EQ(attach(control.Get(), window.get(), &container), S_OK);

    HWND frame = nullptr;
    control->GetWindow(&frame);
    EXPECT_EQ(::GetParent(frame), window.get());
    window.reset();
    container.Reset();
    control.Reset();
    EXPECT_TRUE(CanUnloadNow());
}

TEST_F(RegistrationAlone, WritesEveryKeyAndRemovesThemAllAgain) {
    const ComPtr<IUnknown> lamp = kLampEntry.Create(kLampEntry);
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(Query<IProvideClassInfo>(lamp.Get())->GetClassInfo(&info), E_FAIL);
    EXPECT_EQ(SetRegisterParameter(0, "C:\\Help"), ParameterResult::Done);
    EXPECT_EQ(SetRegisterParameter(1, "C:\\Other"), ParameterResult::Unknown);
    ASSERT_EQ(RegisterTable().RegisterAll(), S_OK);

    const std::string module = ThisModuleFileName();
    const std::string categories = kLampKey + "\\Implemented Categories\\";
    const std::pair<std::string, std::optional<std::string>> keys[]{
        {"SampleLamp.Ctrl", "Sample lamp"},
        {"SampleLamp.Ctrl\\Clsid", kLampId},
        {"SampleLamp.Ctrl\\Insertable", ""},
        {kLampKey, "Sample lamp"},
        {kLampKey + "\\ProgID", "SampleLamp.Ctrl"},
        {kLampKey + "\\InprocServer32", module},
        {kLampKey + "\\Version", "2.3"},
        {kLampKey + "\\TypeLib", kLibraryId},
        {kLampKey + "\\MiscStatus", "0"},
        {kLampKey + "\\MiscStatus\\1", "198033"},
        {kLampKey + "\\Control", ""},
        {kLampKey + "\\Insertable", ""},
        {kLampKey + "\\ToolboxBitmap32", module + ",7"},
        {kLampKey + "\\Verb\\0", "Properties..., 0,2"},
        {kLampKey + "\\DataFormats\\GetSet\\0", "{FB8F0821-0164-101B-84ED-08002B2EC713},1,12,3"},
        {categories + "{40FC6ED3-2438-11CF-A3DB-080036F12502}", ""},
        {categories + "{40FC6ED4-2438-11CF-A3DB-080036F12502}", ""},
        {categories + "{7DD95802-9882-11CF-9FA9-00AA006C42C4}", ""},
        {categories + "{7DD95801-9882-11CF-9FA9-00AA006C42C4}", std::nullopt},
        {kBareKey + "\\TypeLib", kLibraryId},
        {kBareKey + "\\Control", std::nullopt},
        {"SampleBare.Ctrl\\Insertable", std::nullopt},
        {kPageKey, "Sample lamp - Label"},
    };
    for (const auto& [key, text] : keys) {
        EXPECT_EQ(Read(key), text) << key;
    }
    EXPECT_EQ(Read(kLampKey + "\\InprocServer32", "ThreadingModel"), "Both");
    EXPECT_EQ(Read(kPageKey + "\\InprocServer32", "ThreadingModel"), "Apartment");

    DWORD status = 0;
    Query<IOleObject>(lamp.Get())->GetMiscStatus(DVASPECT_CONTENT, &status);
    EXPECT_EQ(status, kLampEntry.MiscStatus);
    EXPECT_EQ(Query<IProvideClassInfo>(lamp.Get())->GetClassInfo(&info), S_OK);
    EXPECT_EQ(DispGet<std::string>(Query<IDispatch>(lamp.Get()).Get(), "ask", {"Who?"}), "nothing 0?");

    EXPECT_EQ(RegisterTable().UnregisterAll(), S_OK);
    EXPECT_EQ(RegisterTable().UnregisterAll(), S_OK) << "keys that are already gone";
    for (const auto& [key, text] : keys) {
        EXPECT_EQ(Read(key), std::nullopt) << key;
    }
    EXPECT_EQ(Read("TypeLib\\" + kLibraryId + "\\2.3\\HELPDIR"), "C:\\Help");
}

TEST_F(RegistrationAlone, ReportsKeysThatCannotBeWritten) {
    HKEY opened = nullptr;
    ASSERT_EQ(::RegCreateKeyA(HKEY_CURRENT_USER, "Software\\LingotroveTestGone", &opened), ERROR_SUCCESS);
    const UniqueRegistryKey gone(opened);
    ::RegDeleteKeyA(gone.get(), "");
    ::RegOverridePredefKey(HKEY_CLASSES_ROOT, gone.get());
    const ScopeExit restore([] { ::RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); });
    EXPECT_EQ(RegisterTable().RegisterAll(), SELFREG_E_CLASS);
    EXPECT_EQ(RegisterTable().UnregisterAll(), SELFREG_E_CLASS);
}

}  // namespace
}  // namespace lingotrove::test
