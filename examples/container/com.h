#pragma once

#include <windows.h>

#include <ole2.h>
#include <wrl/client.h>

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// A small ActiveX container that behaves like a Visual Basic form. Every std::string in it is UTF-8.
namespace container {

using Microsoft::WRL::ComPtr;

/// A failed COM call. `what()` is the description that the object gave, when it gave one.
class ComError : public std::runtime_error {
public:
    explicit ComError(HRESULT result, const std::string& description = {});

    HRESULT Result;
    /// The wCode, the scode and the source of the EXCEPINFO that came with DISP_E_EXCEPTION.
    int Code = 0;
    HRESULT ExceptionResult = S_OK;
    std::string Source;
};

/// Throws the ComError of a failure.
void Check(HRESULT result);

std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

template <auto Close>
struct CloseWith {
    void operator()(auto handle) const { Close(handle); }
};

/// Owns a handle or pointer that is null when there is none.
template <typename Handle, auto Close>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, CloseWith<Close>>;

using UniqueString = Unique<BSTR, &::SysFreeString>;

/// Frees a string that a call handed over, and gives its text.
std::string TakeString(BSTR text);

/// The whole of a stream, from its start.
std::string BytesOf(IStream& stream);

/// Null when the object has no such interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> found;
    if (object) {
        object->QueryInterface(IID_PPV_ARGS(found.GetAddressOf()));
    }
    return found;
}

/// Throws when the object has no such interface.
template <typename Interface>
ComPtr<Interface> Require(IUnknown* object) {
    ComPtr<Interface> found = Query<Interface>(object);
    Check(found ? S_OK : E_NOINTERFACE);
    return found;
}

/// Keeps OLE initialised on the thread.
class OleSession {
public:
    OleSession() { Check(::OleInitialize(nullptr)); }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;
    ~OleSession() { ::OleUninitialize(); }
};

/// The identity and the reference count of every object of the container.
class Unknown : public IUnknown {
public:
    Unknown() = default;
    Unknown(const Unknown&) = delete;
    Unknown& operator=(const Unknown&) = delete;
    virtual ~Unknown() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** found) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override;

    IUnknown* Identity() { return this; }
    ULONG References() const { return m_references; }

protected:
    /// The interface with that identifier, or null; no reference is added.
    virtual void* FindInterface(REFIID iid) { return iid == IID_IUnknown ? Identity() : nullptr; }

private:
    ULONG m_references = 1;
};

/// Adds an interface to a class that derives from Unknown.
template <typename Interface, std::derived_from<Unknown> Base = Unknown>
class Implements : public Base, public Interface {
public:
    using Base::Base;

    STDMETHODIMP QueryInterface(REFIID iid, void** found) override { return Unknown::QueryInterface(iid, found); }
    STDMETHODIMP_(ULONG) AddRef() override { return Unknown::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return Unknown::Release(); }

protected:
    void* FindInterface(REFIID iid) override {
        return iid == __uuidof(Interface) ? static_cast<Interface*>(this) : Base::FindInterface(iid);
    }
};

template <std::derived_from<Unknown> Class, typename... Arguments>
ComPtr<Class> Make(Arguments&&... arguments) {
    ComPtr<Class> object;
    *object.GetAddressOf() = std::make_unique<Class>(std::forward<Arguments>(arguments)...).release();
    return object;
}

/// Runs the body of a COM method or window procedure, out of which no exception may pass.
template <std::invocable Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        body();
        return S_OK;
    } catch (const ComError& error) {
        return error.Result;
    } catch (...) {
        return E_FAIL;
    }
}

}  // namespace container
