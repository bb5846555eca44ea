/*
 * Writes and deletes the registry keys through which COM finds the module's controls and property
 * pages. Both kinds get a CLSID key with description, module path and threading model; a control
 * also gets a ProgID key, and with a toolbox bitmap the keys of an insertable control. A refused
 * value does not stop the writing: KeyWriter remembers it, and the caller asks once at the end.
 */
#include "activex/server/class_keys.h"

#include <objbase.h>

#include <array>
#include <string_view>
#include <utility>

#include "platform/base/module.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

// "Safe for scripting" must not be among these: the controls hand out lists that save themselves to any path, so the
// mark would let every web page write files.
constexpr std::array kCategoryKeys{
    "Implemented Categories\\{40FC6ED3-2438-11CF-A3DB-080036F12502}",  // insertable
    "Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}",  // control
    "Implemented Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}",  // safe for initialising
};

/// Writes texts at and below one key, and remembers whether any was refused.
class KeyWriter {
public:
    explicit KeyWriter(std::string key) : m_key(std::move(key)) {}

    // An empty subkey means the key itself, and a null value name its default value. Missing keys
    // are created on the way, so a call without text is enough to make a marker key such as
    // Control.
    void Set(const std::string& subKey, std::string_view text = {}, const char* valueName = nullptr) {
        const std::string path = subKey.empty() ? m_key : m_key + '\\' + subKey;
        const std::string data(text);
        // The size of a REG_SZ value includes the terminator: "0" is stored as two bytes.
        if (::RegSetKeyValueA(HKEY_CLASSES_ROOT, path.c_str(), valueName, REG_SZ, data.c_str(), data.size() + 1) !=
            ERROR_SUCCESS) {
            m_complete = false;
        }
    }

    bool IsComplete() const { return m_complete; }

private:
    std::string m_key;
    bool m_complete = true;
};

std::string ClassKeyName(REFCLSID classId) {
    return "CLSID\\" + GUIDToString(classId);
}

// Returns the writer, not a result, so that a caller can add keys and still learn of a refusal
// that happened here.
KeyWriter WriteServerKeys(REFCLSID classId, std::string_view description, std::string_view threadingModel) {
    KeyWriter key(ClassKeyName(classId));
    key.Set("", description);
    key.Set("InprocServer32", ThisModuleFileName());
    key.Set("InprocServer32", threadingModel, "ThreadingModel");
    return key;
}

void WriteInsertableKeys(KeyWriter& key, const TOleRegisterEntry& control) {
    // The main key's value holds for the aspects without a subkey of their own; subkey 1 is the
    // content aspect.
    key.Set("MiscStatus", "0");
    key.Set("MiscStatus\\1", std::to_string(control.MiscStatus));
    key.Set("Control");
    key.Set("Insertable");
    // The text is the module's path, a comma and the resource number, so a bitmap 5 ends it with
    // ",5".
    key.Set("ToolboxBitmap32", ThisModuleFileName() + ',' + std::to_string(control.ToolboxBitmapID));
    key.Set("Verb\\0", "Properties..., 0,2");
    // The content aspect, in a stream or a storage, to get and to set.
    key.Set("DataFormats\\GetSet\\0", std::string(kPropsetFormatName).append(",1,12,3"));
    for (const char* category : kCategoryKeys) {
        key.Set(category);
    }
}

bool DeleteKey(const std::string& key) {
    const LSTATUS status = ::RegDeleteTreeA(HKEY_CLASSES_ROOT, key.c_str());
    // A key that is not there counts as deleted, so unregistering twice succeeds.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

std::string GUIDToString(REFGUID guid) {
    // The format name is itself a braced identifier, so its size is right for any: 38 characters
    // and a terminator make 39. StringFromGUID2 writes nothing into a shorter buffer.
    std::array<wchar_t, sizeof kPropsetFormatName> text{};
    ::StringFromGUID2(guid, text.data(), text.size());
    return ToAnsi(text.data());
}

bool WriteClassKeys(const TOleRegisterEntry& control) {
    KeyWriter progId{std::string(control.ProgID)};
    progId.Set("", control.Description);
    progId.Set("Clsid", GUIDToString(control.ClassID));

    KeyWriter key = WriteServerKeys(control.ClassID, control.Description, "Both");
    key.Set("ProgID", control.ProgID);
    key.Set("Version", std::to_string(control.Library.Major) + '.' + std::to_string(control.Library.Minor));
    key.Set("TypeLib", GUIDToString(control.Library.Id));

    // A bitmap number of 0 leaves the class creatable by identifier or ProgID, but not offered as
    // an insertable control.
    if (control.ToolboxBitmapID != 0) {
        progId.Set("Insertable");
        WriteInsertableKeys(key, control);
    }
    return progId.IsComplete() && key.IsComplete();
}

bool WriteClassKeys(const TPropertyPageRegisterEntry& page) {
    return WriteServerKeys(page.ClassID, page.Description, "Apartment").IsComplete();
}

bool DeleteClassKeys(const TOleRegisterEntry& control) {
    // Deleted in a statement of its own, so that a failure here does not keep the ProgID key from
    // being deleted.
    const bool classKey = DeleteKey(ClassKeyName(control.ClassID));
    return DeleteKey(std::string(control.ProgID)) && classKey;
}

bool DeleteClassKeys(const TPropertyPageRegisterEntry& page) {
    return DeleteKey(ClassKeyName(page.ClassID));
}

}  // namespace lingotrove
