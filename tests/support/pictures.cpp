#include "support/pictures.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace lingotrove::test {
namespace {

/// Lets pending paints reach the screen. Timers stay queued, since a picture is often taken from one.
void Settle(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    for (int round = 0; round < 6; ++round) {
        MSG message{};
        while (::PeekMessageA(&message, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE)) {
            ::DispatchMessageA(&message);
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_PAINT);
        ::Sleep(50);
    }
}

}  // namespace

void SavePicture(HWND window, std::string_view name) {
    const char* folder = std::getenv("LINGOTROVE_PICTURES");
    if (!folder) {
        return;
    }
    Settle(window);

    RECT bounds{};
    ::GetWindowRect(window, &bounds);
    BITMAPINFO format{};
    BITMAPINFOHEADER& info = format.bmiHeader;
    info.biSize = sizeof info;
    info.biWidth = bounds.right - bounds.left;
    info.biHeight = bounds.bottom - bounds.top;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = (info.biWidth * 3 + 3) / 4 * 4 * info.biHeight;

    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    void* pixels = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(screen, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
    ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, info.biWidth, info.biHeight, screen, bounds.left, bounds.top, SRCCOPY);
    ::GdiFlush();

    constexpr DWORD kHeaders = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{'B' | 'M' << 8, kHeaders + info.biSizeImage, 0, 0, kHeaders};
    std::ofstream("Z:" + std::string(folder) + "/" + std::string(name) + ".bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(&header), sizeof header)
        .write(reinterpret_cast<const char*>(&info), sizeof info)
        .write(static_cast<const char*>(pixels), static_cast<std::streamsize>(info.biSizeImage));

    ::DeleteDC(memory);
    ::DeleteObject(bitmap);
    ::ReleaseDC(nullptr, screen);
}

}  // namespace lingotrove::test
