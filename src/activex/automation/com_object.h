#pragma once

#include <windows.h>

#include <unknwn.h>
#include <wrl/client.h>

#include <atomic>
#include <optional>
#include <tuple>
#include <utility>

namespace lingotrove {

using Microsoft::WRL::ComPtr;

/// Keeps the library loaded while it exists. Every object that a host can hold has one.
class ModuleLock {
public:
    ModuleLock() noexcept { ++s_count; }
    ModuleLock(const ModuleLock&) = delete;
    ModuleLock& operator=(const ModuleLock&) = delete;
    ~ModuleLock() { --s_count; }

    static bool AnyHeld() noexcept { return s_count > 0; }

private:
    static constinit inline std::atomic<long> s_count = 0;
};

/// The interface that a base stands for: itself, unless it is a partial implementation that names its `Interface`.
template <typename Base>
const IID& InterfaceIdOf() noexcept {
    if constexpr (requires { typename Base::Interface; }) {
        return __uuidof(typename Base::Interface);
    } else {
        return __uuidof(Base);
    }
}

/// IUnknown for an object that lives by its own reference count. `MakeCom` makes one.
template <typename... Interfaces>
class ComObject : public Interfaces... {
    using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;

public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        IUnknown* const found = FindInterface(iid);
        *object = found;
        if (!found) {
            return E_NOINTERFACE;
        }
        found->AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override {
        const ULONG references = --m_references;
        if (references == 0) {
            // A destructor that calls out may be handed to others for a moment; that must not destroy it again.
            m_references = 1;
            delete this;
        }
        return references;
    }

protected:
    ComObject() = default;

    /// For an object whose one base is a partial implementation with a constructor of its own.
    template <typename... Values>
    explicit ComObject(Values&&... values) requires(sizeof...(Interfaces) == 1)
        : First(std::forward<Values>(values)...) {}

    virtual ~ComObject() = default;

    /// The pointer for an interface, without a reference, or null. An override adds base and inner interfaces.
    virtual IUnknown* FindInterface(REFIID iid) noexcept {
        IUnknown* found = iid == __uuidof(IUnknown) ? static_cast<First*>(this) : nullptr;
        ((found = iid == InterfaceIdOf<Interfaces>() ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

    /// For an object that the library keeps, and that must not keep the library loaded while no host has it.
    void HoldModule(bool held) noexcept {
        if (!held) {
            m_moduleLock.reset();
        } else if (!m_moduleLock) {
            m_moduleLock.emplace();
        }
    }

private:
    std::optional<ModuleLock> m_moduleLock{std::in_place};
    std::atomic<ULONG> m_references = 1;
};

/// Makes a `ComObject` and holds its first reference.
template <typename T, typename... Values>
ComPtr<T> MakeCom(Values&&... values) {
    // This toolchain's ComPtr::Attach adds a reference of its own, so it is used nowhere.
    ComPtr<T> object;
    *object.GetAddressOf() = new T(std::forward<Values>(values)...);
    return object;
}

/// IUnknown for an object that is a member of another, and shares its identity and its reference count.
template <typename Base>
class InnerObject : public Base {
public:
    template <typename... Values>
    explicit InnerObject(IUnknown& outer, Values&&... values) : Base(std::forward<Values>(values)...), m_outer(outer) {}
    InnerObject(const InnerObject&) = delete;
    InnerObject& operator=(const InnerObject&) = delete;
    virtual ~InnerObject() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return m_outer.QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return m_outer.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_outer.Release(); }

private:
    IUnknown& m_outer;
};

/// The object that `call` hands out through the pointer it is given; null when it fails.
template <typename Interface, typename Call>
ComPtr<Interface> Fetch(Call call) {
    ComPtr<Interface> result;
    if (FAILED(call(result.GetAddressOf()))) {
        // What a failed call left behind is no reference.
        result.Detach();
    }
    return result;
}

/// Another interface of an object; null when there is no object or it lacks the interface.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID iid = __uuidof(Interface)) noexcept {
    return Fetch<Interface>([&](Interface** found) {
        return object ? object->QueryInterface(iid, reinterpret_cast<void**>(found)) : E_POINTER;
    });
}

}  // namespace lingotrove
