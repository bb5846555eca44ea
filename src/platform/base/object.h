#pragma once

#include <memory>
#include <string_view>

namespace lingotrove {

/// The base of objects that have an identity: they are never copied, and can be watched through `Weak`.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() { Retire(); }

    /// The name under which target lists and stored data know the class.
    virtual std::string_view ClassName() const { return "TObject"; }

protected:
    /// Makes every `Weak` to this object empty. A destructor that calls out does this first.
    void Retire() noexcept {
        m_retired = true;
        if (m_alive) {
            *m_alive = false;
        }
    }

private:
    template <typename T>
    friend class Weak;

    const std::shared_ptr<bool>& AliveFlag() const {
        if (!m_alive) {
            m_alive = std::make_shared<bool>(!m_retired);
        }
        return m_alive;
    }

    mutable std::shared_ptr<bool> m_alive;
    bool m_retired = false;
};

/// A pointer to a `TObject` that becomes null when the object is destroyed.
template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(T* object)  // NOLINT(google-explicit-constructor): stands in for a pointer
        : m_object(object), m_alive(object ? static_cast<const TObject*>(object)->AliveFlag() : nullptr) {}

    T* Get() const noexcept { return m_alive && *m_alive ? m_object : nullptr; }
    T* operator->() const noexcept { return Get(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }

    /// Equal for all pointers to one object, and while this pointer exists no later object has the same.
    const void* Identity() const noexcept { return m_alive.get(); }

private:
    T* m_object = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace lingotrove
