#pragma once

#include <windows.h>

#include <ole2.h>

#include "platform/base/handles.h"

namespace lingotrove {

/// Keeps OLE initialised on the thread that makes it, where that thread's apartment allows.
class OleSession {
public:
    OleSession() {
        if (SUCCEEDED(::OleInitialize(nullptr))) {
            m_thread.reset(::OpenThread(THREAD_QUERY_INFORMATION, FALSE, ::GetCurrentThreadId()));
        }
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

    /// On another thread, ending OLE would take away an initialisation that is the host's.
    ~OleSession() {
        if (m_thread && ::GetThreadId(m_thread.get()) == ::GetCurrentThreadId()) {
            ::OleUninitialize();
        }
    }

private:
    UniqueKernelHandle m_thread;  ///< while it is open, no later thread gets the identifier of one that has ended
};

}  // namespace lingotrove
