#pragma once

#include <guiddef.h>

#include <cstdint>

namespace lingotrove {

/// Every identifier of the library differs from the others in this one byte. The IDL spells the same ones out.
constexpr GUID LibraryGuid(std::uint8_t byte) {
    return {0x5F8B2700U + byte, 0x3C64, 0x4B1D, {0x9A, 0x7B, 0xD2, 0x0C, 0x6E, 0x41, 0xF9, 0x53}};
}

/// A control's class and its two dispinterfaces, which take the bytes that follow the class's.
struct ControlIds {
    explicit constexpr ControlIds(std::uint8_t byte)
        : Class(LibraryGuid(byte)), Members(LibraryGuid(byte + 1)), Events(LibraryGuid(byte + 2)) {}

    GUID Class;
    GUID Members;
    GUID Events;
};

inline constexpr GUID kTypeLibraryId = LibraryGuid(0xA0);
inline constexpr std::uint16_t kTypeLibraryMajor = 1;
inline constexpr std::uint16_t kTypeLibraryMinor = 0;

inline constexpr ControlIds kTranslatorIds{0xA1};
inline constexpr ControlIds kFileDictionaryIds{0xA4};
inline constexpr ControlIds kDBDictionaryIds{0xAA};
inline constexpr ControlIds kServerDictionaryIds{0xAD};
inline constexpr ControlIds kUserDictionaryIds{0xB0};
inline constexpr ControlIds kBinaryDictionaryIds{0xB3};
inline constexpr ControlIds kODBCDictionaryIds{0xB9};
inline constexpr ControlIds kTestDictionaryIds{0xC0};
inline constexpr ControlIds kCommonDialogIds{0xC3};
inline constexpr ControlIds kModuleIds{0xC6};

inline constexpr GUID kBidirectionalStateIid = LibraryGuid(0xC9);
inline constexpr GUID kFormatIid = LibraryGuid(0xD9);
inline constexpr GUID kStringListIid = LibraryGuid(0xDA);
inline constexpr GUID kLanguageIid = LibraryGuid(0xDB);
inline constexpr GUID kLocaleIid = LibraryGuid(0xDC);
inline constexpr GUID kListIid = LibraryGuid(0xDD);
inline constexpr GUID kDictioIid = LibraryGuid(0xDE);
inline constexpr GUID kLXUtilIid = LibraryGuid(0xDF);

/// Every dictionary control answers this, and the type library does not describe it.
inline constexpr GUID kDictionaryMarkerIid = LibraryGuid(0xE0);

inline constexpr GUID kTargetsPageId = LibraryGuid(0xE1);
inline constexpr GUID kTextFilePageId = LibraryGuid(0xE2);
inline constexpr GUID kLanguageFilePageId = LibraryGuid(0xE3);
inline constexpr GUID kLocaleFilePageId = LibraryGuid(0xE4);
inline constexpr GUID kLxdFilePageId = LibraryGuid(0xE5);
inline constexpr GUID kTranslatorOptionsPageId = LibraryGuid(0xE6);
inline constexpr GUID kDictionaryOptionsPageId = LibraryGuid(0xE7);
inline constexpr GUID kSingleByteOptionsPageId = LibraryGuid(0xE8);

}  // namespace lingotrove
