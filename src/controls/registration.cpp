#include "controls/registration.h"

#include "activex/server/register_table.h"
#include "controls/dictionaries/db_control.h"
#include "controls/dictionaries/file_controls.h"
#include "controls/dictionaries/odbc_control.h"
#include "controls/dictionaries/server_control.h"
#include "controls/dictionaries/test_control.h"
#include "controls/dictionaries/user_control.h"
#include "controls/translator/module_control.h"
#include "controls/translator/translator_control.h"
#include "controls/translator/translator_dispatch.h"
#include "controls/type_library/library.h"
#include "platform/forms/application.h"

namespace lingotrove {
namespace {

/// A control with a toolbox bitmap is an icon on the form while designing; one without is never seen.
constexpr DWORD kIconStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_INSIDEOUT |
                              OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INVISIBLEATRUNTIME | OLEMISC_SIMPLEFRAME |
                              OLEMISC_SETCLIENTSITEFIRST;

template <typename Control, typename Dispatch>
constexpr TOleRegisterEntry Entry(ControlIds ids, std::string_view progId, std::string_view description, int bitmap) {
    return {
        .Create = &CreateControl<Control, Dispatch>,
        .ClassID = ids.Class,
        .DispIntfIID = ids.Members,
        .EventIID = ids.Events,
        .ProgID = progId,
        .Description = description,
        .Library = kTypeLibrary,
        .ToolboxBitmapID = bitmap,
        .MiscStatus = bitmap != 0 ? kIconStatus : DWORD{OLEMISC_INVISIBLEATRUNTIME},
    };
}

constexpr TOleRegisterEntry kControls[] = {
    Entry<TQoTranslatorOCX, TQoTranslatorDispatch>(kTranslatorIds, "QoTranslator.Ctrl", "Lingotrove QoTranslator", 1),
    Entry<TQoBinaryDictionaryOCX, TQoBinaryDictionaryDispatch>(kBinaryDictionaryIds, "QoBinaryDictionary.Ctrl",
                                                               "Lingotrove QoBinaryDictionary", 6),
    Entry<TQoDBDictionaryOCX, TQoDBDictionaryDispatch>(kDBDictionaryIds, "QoDBDictionary.Ctrl",
                                                       "Lingotrove QoDBDictionary", 9),
    Entry<TQoFileDictionaryOCX, TQoFileDictionaryDispatch>(kFileDictionaryIds, "QoFileDictionary.Ctrl",
                                                           "Lingotrove QoFileDictionary", 2),
    Entry<TQoUserDictionaryOCX, TQoUserDictionaryDispatch>(kUserDictionaryIds, "QoUserDictionary.Ctrl",
                                                           "Lingotrove QoUserDictionary", 3),
    Entry<TQoTestDictionaryOCX, TQoTestDictionaryDispatch>(kTestDictionaryIds, "QoTestDictionary.Ctrl",
                                                           "Lingotrove QoTestDictionary", 11),
    Entry<TQoServerDictionaryOCX, TQoServerDictionaryDispatch>(kServerDictionaryIds, "QoServerDictionary.Ctrl",
                                                               "Lingotrove QoServerDictionary", 5),
    Entry<TQoODBCDictionaryOCX, TQoODBCDictionaryDispatch>(kODBCDictionaryIds, "QoODBCDictionary.Ctrl",
                                                           "Lingotrove QoODBCDictionary", 8),
    Entry<TQoModuleOCX, TQoModuleDispatch>(kModuleIds, "QoModule.Ctrl", "Lingotrove QoModule", 0),
};

}  // namespace

ProductRegistration::ProductRegistration() {
    Application().HelpFile = "VURA.HLP";
    for (const TOleRegisterEntry& control : kControls) {
        RegisterTable().AddControl(control);
    }
}

}  // namespace lingotrove
