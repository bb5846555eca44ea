/*
 * Finds registration records by class identifier, and registers or unregisters all of them in one
 * go. A failed record does not stop the others, and the separate results are combined only at the
 * end. The table that RegisterTable returns is shared by the whole process, so the records, the
 * help directory and the lock count are the same for every caller.
 */
#include "activex/server/register_table.h"

#include <olectl.h>

#include <algorithm>

#include "activex/server/class_keys.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/base/process_wide.h"
#include "platform/base/text.h"

namespace lingotrove {
namespace {

template <typename Entry>
const Entry* FindEntry(const std::vector<const Entry*>& entries, REFCLSID classId) {
    // The projection reads ClassID through each stored pointer. If two records share an
    // identifier, the first one added is found.
    const auto place = std::ranges::find(entries, classId, &Entry::ClassID);
    return place == entries.end() ? nullptr : *place;
}

/// Applies `change` to every entry, whatever became of those before it, and tells whether it always worked.
template <typename Entry>
bool ChangeAll(const std::vector<const Entry*>& entries, bool (*change)(const Entry&)) {
    // The count visits every entry, where a search would stop at the first failure. Results of
    // true, false, true count one false, so the answer is false after three changes.
    return std::ranges::count(entries, false, [&](const Entry* entry) { return change(*entry); }) == 0;
}

bool RegisterTypeLibrary(const std::string& helpDir) {
    const std::string module = ThisModuleFileName();
    std::wstring path = ToWide(module);
    std::wstring helpFolder = ToWide(helpDir.empty() ? ExtractFilePath(module) : helpDir);
    ComPtr<ITypeLib> library;
    // REGKIND_NONE loads the library without registering it, which leaves that to the next call,
    // where the help folder can be given.
    return SUCCEEDED(::LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.GetAddressOf())) &&
           SUCCEEDED(::RegisterTypeLib(library.Get(), path.data(), helpFolder.data()));
}

}  // namespace

const TOleRegisterEntry* TOleRegisterTable::FindControl(REFCLSID classId) const {
    return FindEntry(m_controls, classId);
}

const TPropertyPageRegisterEntry* TOleRegisterTable::FindPage(REFCLSID classId) const {
    return FindEntry(m_pages, classId);
}

HRESULT TOleRegisterTable::RegisterAll() const {
    const bool controls = ChangeAll(m_controls, &WriteClassKeys);
    // A server with pages alone needs no type library, and its absence is then no failure.
    const bool typeLibrary = m_controls.empty() || RegisterTypeLibrary(HelpDir);
    const bool pages = ChangeAll(m_pages, &WriteClassKeys);
    // A class failure hides one of the type library, as only one code can be returned.
    if (!controls || !pages) {
        return SELFREG_E_CLASS;
    }
    return typeLibrary ? S_OK : SELFREG_E_TYPELIB;
}

HRESULT TOleRegisterTable::UnregisterAll() const {
    const bool controls = ChangeAll(m_controls, &DeleteClassKeys);
    const bool pages = ChangeAll(m_pages, &DeleteClassKeys);
    return controls && pages ? S_OK : SELFREG_E_CLASS;
}

TOleRegisterTable& RegisterTable() {
    return ProcessWide<TOleRegisterTable>::Get();
}

}  // namespace lingotrove
