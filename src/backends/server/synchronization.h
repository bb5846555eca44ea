#pragma once

#include <windows.h>

#include "platform/base/errors.h"
#include "platform/base/handles.h"

namespace lingotrove {

/// A lock that its owner may take again. `lock` and `unlock` are spelled for `std::scoped_lock`.
class TQoCriticalSection {
public:
    TQoCriticalSection() { ::InitializeCriticalSection(&m_section); }
    TQoCriticalSection(const TQoCriticalSection&) = delete;
    TQoCriticalSection& operator=(const TQoCriticalSection&) = delete;
    ~TQoCriticalSection() { ::DeleteCriticalSection(&m_section); }

    void lock() { ::EnterCriticalSection(&m_section); }
    void unlock() { ::LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section{};
};

/// An unnamed manual-reset event, not signalled at first.
class TQoSimpleEvent {
public:
    TQoSimpleEvent() {
        if (!m_handle) {
            throw EOutOfResources("Cannot create an event");
        }
    }

    HANDLE Handle() const { return m_handle.get(); }
    void ResetEvent() { ::ResetEvent(Handle()); }

    /// Tells whether the event was signalled in time.
    bool WaitFor(DWORD milliseconds) const { return ::WaitForSingleObject(Handle(), milliseconds) == WAIT_OBJECT_0; }

private:
    UniqueKernelHandle m_handle{::CreateEventA(nullptr, TRUE, FALSE, nullptr)};
};

}  // namespace lingotrove
