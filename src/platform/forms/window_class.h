#pragma once

namespace lingotrove {

/// The window class of every control that Windows has no class for. It is registered at its first use.
class PlainWindowClass {
public:
    PlainWindowClass() = default;
    PlainWindowClass(const PlainWindowClass&) = delete;
    PlainWindowClass& operator=(const PlainWindowClass&) = delete;
    ~PlainWindowClass();

    const char* Name();

private:
    bool m_registered = false;
};

}  // namespace lingotrove
