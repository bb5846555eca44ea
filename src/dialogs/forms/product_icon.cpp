/*
 * Turns a picture drawn in characters into 32-bit pixels and has Windows make an icon of them,
 * which the returned handle owns. Each character is looked up in `kInks`, and its place there
 * selects the entry of `kColors`.
 */
#include "dialogs/forms/product_icon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/base/module.h"

namespace lingotrove {
namespace {

constexpr int kSide = 32;

// clang-format off
constexpr std::array<std::string_view, kSide> kPicture{
    "  ################              ",
    " ##################             ",
    "####################            ",
    "#######...##########            ",
    "#######...##########            ",
    "######..#..#########            ",
    "######..#..#########            ",
    "#####..###..########            ",
    "#####.......########            ",
    "#####.......########            ",
    "####..#####..#######            ",
    "####..#####..#######            ",
    "##############++++++++++++++++  ",
    "#############++++++++++++++++++ ",
    " ###########++++++++++++++++++++",
    "  ##########++++++++....++++++++",
    "   ####     ++++++........++++++",
    "   ###      +++++...++++...+++++",
    "   ##       +++++..++++++..+++++",
    "   #        +++++..++++++..+++++",
    "            +++++..++++++..+++++",
    "            ++++++..++++..++++++",
    "            +++++++..++..+++++++",
    "            +++++....++....+++++",
    "            +++++....++....+++++",
    "            ++++++++++++++++++++",
    "             ++++++++++++++++++ ",
    "              ++++++++++++++++  ",
    "                         ++++   ",
    "                          +++   ",
    "                           ++   ",
    "                            +   ",
};
// clang-format on

/// The characters of the picture and their colours, as alpha, red, green and blue.
constexpr std::string_view kInks = " #+.";
// The order must match `kInks`: "#" is at index 1 and gives 0xFF1F5FA8. In little-endian memory
// that is A8 5F 1F FF, the order of blue, green, red and alpha that a 32-bit icon takes. A space
// has alpha 0 and is transparent.
constexpr std::array<std::uint32_t, kInks.size()> kColors{0x00000000, 0xFF1F5FA8, 0xFFE08A1E, 0xFFFFFFFF};

}  // namespace

UniqueIcon CreateProductIcon() {
    std::array<std::uint32_t, kSide * kSide> pixels{};
    // `next` carries on from row to row, so each row needs exactly 32 characters: a shorter one
    // would shift all that follows, a longer one would run past the end of the pixels. A character
    // missing from `kInks` makes `at` throw.
    for (auto next = pixels.begin(); const std::string_view row : kPicture) {
        next = std::ranges::transform(row, next, [](char ink) { return kColors.at(kInks.find(ink)); }).out;
    }
    // The alpha channel takes the place of the mask.
    constexpr std::array<BYTE, kSide * kSide / 8> kMask{};
    // One plane of 32 bits per pixel, with a mask of one bit per pixel, 32 * 32 / 8 = 128 bytes.
    // Windows copies both, so the arrays can be local. If it fails it gives null, and the handle
    // is empty.
    return UniqueIcon(
        ::CreateIcon(ThisModule(), kSide, kSide, 1, 32, kMask.data(), reinterpret_cast<const BYTE*>(pixels.data())));
}

}  // namespace lingotrove
