/*
 * Lists the controls and property pages that the library offers, and enters them in the
 * registration table. Two constant tables describe them, each row pairing a factory function with
 * the identifiers and texts that go with it. Constructing ProductRegistration sets the help file
 * and then adds the controls, followed by the pages. A new control or page needs a row here.
 */
#include "controls/registration.h"

#include "activex/server/register_table.h"
#include "controls/common_dialog/common_dialog_control.h"
#include "controls/dictionaries/db_control.h"
#include "controls/dictionaries/file_controls.h"
#include "controls/dictionaries/odbc_control.h"
#include "controls/dictionaries/server_control.h"
#include "controls/dictionaries/test_control.h"
#include "controls/dictionaries/user_control.h"
#include "controls/pages/pages.h"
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

// Fills a row from the few things that differ between controls. The control and dispatch types are
// bound into the address of one CreateControl instance, so the row carries no type parameters and
// all rows fit in one array.
template <typename Control, typename Dispatch>
constexpr TOleRegisterEntry Entry(ControlIds ids, std::string_view progId, std::string_view description, int bitmap) {
    // All controls name the same type library. A bitmap number of 0 means no toolbox bitmap:
    // QoTranslator with 1 gets kIconStatus, while QoModule with 0 gets just the flag that hides it
    // at run time.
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

// Hosts find a control by its class identifier or ProgID, so changing either one breaks programs
// that already use the control. The dispatch type in a row must suit its control type, as both go
// into the same factory.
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
    Entry<TQoCommonDialogOCX, TQoCommonDialogDispatch>(kCommonDialogIds, "QoCommonDialog.Ctrl",
                                                       "Lingotrove QoCommonDialog", 0),
    Entry<TQoModuleOCX, TQoModuleDispatch>(kModuleIds, "QoModule.Ctrl", "Lingotrove QoModule", 0),
};

// A filter alternates between a description and its pattern, with a bar after each part, the last
// one included.
constexpr std::string_view kTextFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*|";
constexpr std::string_view kLxdFilter = "Lingotrove dictionary files (*.lxd)|*.lxd|All files (*.*)|*.*|";

// A row gives the factory, the page's identifier, the class or marker interface that it is for, a
// description, a dispid and a text. What the text means depends on the page class:
// TFileOpenPropEdit takes it as the browse filter, and TOptionsPropEdit as both the title and the
// name of the set property. TTargetsPropEdit uses neither the dispid nor the text, hence the 0 and
// the empty string. Two rows share kFileNameId and differ in their filter.
constexpr TPropertyPageRegisterEntry kPages[] = {
    {&CreatePage<TTargetsPropEdit>, kTargetsPageId, kTranslatorIds.Class, "Lingotrove QoTranslator - Targets", 0, ""},
    {&CreatePage<TFileOpenPropEdit>, kTextFilePageId, kDictionaryMarkerIid, "Lingotrove Dictionary - Text file",
     kFileNameId, kTextFilter},
    {&CreatePage<TFileOpenPropEdit>, kLanguageFilePageId, kDictionaryMarkerIid,
     "Lingotrove Dictionary - LanguageFileName", kLanguageFileNameId, kTextFilter},
    {&CreatePage<TFileOpenPropEdit>, kLocaleFilePageId, kDictionaryMarkerIid, "Lingotrove Dictionary - LocaleFileName",
     kLocaleFileNameId, kTextFilter},
    {&CreatePage<TFileOpenPropEdit>, kLxdFilePageId, kDictionaryMarkerIid, "Lingotrove Dictionary - LXD file",
     kFileNameId, kLxdFilter},
    {&CreatePage<TOptionsPropEdit>, kTranslatorOptionsPageId, kTranslatorIds.Class, "Lingotrove QoTranslator - Options",
     kOptionsId, "Options"},
    {&CreatePage<TOptionsPropEdit>, kDictionaryOptionsPageId, kDictionaryMarkerIid, "Lingotrove Dictionary - Options",
     kOptionsId, "Options"},
    {&CreatePage<TOptionsPropEdit>, kSingleByteOptionsPageId, kTestDictionaryIds.Class,
     "Lingotrove Dictionary - SingleByteOptions", kSingleByteOptionsId, "SingleByteOptions"},
};

}  // namespace

ProductRegistration::ProductRegistration() {
    // The help topic for the targets table is opened through the same Application object, so the
    // file is named here before a page can ask for it.
    Application().HelpFile = "VURA.HLP";
    // Both tables are compile-time constants with static storage, so they are complete even if
    // this constructor runs during start-up, and the rows passed on stay valid afterwards.
    for (const TOleRegisterEntry& control : kControls) {
        RegisterTable().AddControl(control);
    }
    for (const TPropertyPageRegisterEntry& page : kPages) {
        RegisterTable().AddPage(page);
    }
}

}  // namespace lingotrove
