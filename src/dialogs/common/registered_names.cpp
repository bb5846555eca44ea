#include "dialogs/common/registered_names.h"

#include <commdlg.h>

#include "platform/base/format.h"
#include "platform/base/module.h"

namespace lingotrove {
namespace {

std::string AtomName() {
    const auto module = static_cast<int>(reinterpret_cast<INT_PTR>(ThisModule()));
    return Format("QoWndProcPtr%.8x%.8x", {module, static_cast<int>(::GetCurrentThreadId())});
}

}  // namespace

RegisteredDialogNames::RegisteredDialogNames()
    : m_helpMessage(::RegisterWindowMessageA(HELPMSGSTRINGA)), m_atom(::GlobalAddAtomA(AtomName().c_str())) {
    ::RegisterWindowMessageA(FINDMSGSTRINGA);
}

RegisteredDialogNames::~RegisteredDialogNames() {
    ::GlobalDeleteAtom(m_atom);
}

}  // namespace lingotrove
