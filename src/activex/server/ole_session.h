#pragma once

#include <windows.h>

#include <ole2.h>

namespace lingotrove {

/// Keeps OLE initialised on the thread that makes it, where that thread's apartment allows.
class OleSession {
public:
    OleSession() : m_thread(SUCCEEDED(::OleInitialize(nullptr)) ? ::GetCurrentThreadId() : 0) {}
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

    /// On another thread, ending OLE would take away an initialisation that is the host's.
    ~OleSession() {
        if (m_thread == ::GetCurrentThreadId()) {
            ::OleUninitialize();
        }
    }

private:
    DWORD m_thread;
};

}  // namespace lingotrove
