/*
 * Turns a dictionary described by plain structures into the bytes of an LXD file, for tests that
 * need a file with known content. `Build` writes a header of fixed size, then the languages,
 * locales and rows, each section entering its count and offset in the header as it starts. Records
 * are appended to one buffer through a few helpers that apply the byte order, the character width
 * and the fields of the chosen version, so the order of the calls is the layout of the file.
 */
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lingotrove::test {

struct LxdLanguage {
    int Primary = 0;
    int DefaultSub = 0;
    int CodePage = 1252;
    std::wstring EnglishName{};
    std::wstring NativeName{};
    std::wstring Subs{};
    std::wstring IsoLanguage = L"xx";
    std::wstring IsoDefaultCountry = L"XX";
    std::wstring IsoCountries{};
    std::wstring FontName{};
    int FontSize = 0;
    int Options = 0;
    int Charset = 0;
};

/// The fields that are not named here get fixed values that tell them apart; see `LxdBuilder::WriteLocale`.
struct LxdLocale {
    int Primary = 0;
    int Sub = 0;
    int CodePage = 1252;
    std::wstring NativeLanguageName = L"Sprache";
    std::wstring Currency = L"Taler";
};

struct LxdRow {
    std::wstring Native;
    // Needs one text for every language after the first; a shorter list makes `WriteRow` throw,
    // and texts beyond that are not written.
    std::vector<std::wstring> Texts{};  ///< of the languages from 1 on
    std::wstring Form{};
    std::wstring Component{};
};

struct LxdDictionary {
    int Version = 3;
    bool LittleEndian = true;
    bool Ansi = true;
    // 0 writes no context, 1 form and component, 2 the component alone and 3 the form alone.
    int ContextCode = 0;
    std::string UnknownFields{};  ///< bytes at the end of every version-3 record
    std::vector<LxdLanguage> Languages{};
    std::vector<LxdLocale> Locales{};
    std::vector<LxdRow> Rows{};
};

/// Writes an LXD file as docs/formats.md describes it. It uses none of the library.
class LxdBuilder {
public:
    static std::string Build(const LxdDictionary& dictionary) { return LxdBuilder(dictionary).Write(); }

private:
    static constexpr std::size_t kHeaderSize = 42;

    // Keeps a reference only, so the dictionary has to outlive the builder. `Build` ensures this
    // by finishing the work within one expression.
    explicit LxdBuilder(const LxdDictionary& dictionary) : m_dictionary(dictionary) {}

    std::string Write() {
        m_bytes = "LXD";
        const bool first = m_dictionary.Version == 1;
        const bool ansi = m_dictionary.Ansi;
        // Version 1 stores the character width the other way round and repeats it in the last
        // byte. With `Ansi` set and the rest at default, version 1 gives 1, 1, 0, 0, 1 and version
        // 3 gives 3, 1, 1, 0, 0.
        Bytes({m_dictionary.Version, m_dictionary.LittleEndian, first ? !ansi : ansi, m_dictionary.ContextCode,
               first && ansi});
        // Fills the rest of the header with zeros. This must come before the sections, which take
        // the current size as their offset: the first one starts at 42.
        m_bytes.resize(kHeaderSize);

        WriteSection(12, m_dictionary.Languages, &LxdBuilder::WriteLanguage);
        WriteSection(24, m_dictionary.Locales, &LxdBuilder::WriteLocale);
        WriteSection(18, m_dictionary.Rows, &LxdBuilder::WriteRow);
        return m_bytes;
    }

    template <typename Item>
    void WriteSection(std::size_t entry, const std::vector<Item>& items, void (LxdBuilder::*write)(const Item&)) {
        // Overwrites six bytes with six, a count of two and an offset of four, so nothing behind
        // them moves. The entries lie at 12, 18 and 24 and do not follow the order in which the
        // sections are written.
        m_bytes.replace(entry, 6, Number(items.size(), 2) + Number(m_bytes.size(), 4));
        for (const Item& item : items) {
            (this->*write)(item);
        }
    }

    void WriteLanguage(const LxdLanguage& language) {
        const std::size_t start = m_bytes.size();
        WriteIdentity(language.Primary, language.IsoLanguage, language.DefaultSub, language.IsoDefaultCountry);
        Strings({language.Subs});
        if (m_dictionary.Version >= 2) {
            Strings({language.IsoCountries});
        }
        WriteEncoding(language.Charset, language.CodePage);
        Bytes({language.Options});
        Strings({language.EnglishName});
        // Only the native name uses the language's own code page; the other strings of the record
        // use the system's.
        Strings({language.NativeName}, language.CodePage);
        Strings({language.FontName});
        Bytes({language.FontSize});
        Frame(start);
    }

    void WriteLocale(const LxdLocale& locale) {
        const std::size_t start = m_bytes.size();
        WriteIdentity(locale.Primary, L"ll", locale.Sub, L"CC");
        WriteEncoding(77, locale.CodePage);
        Bytes({true});
        Strings({L"Language", L"Country", locale.NativeLanguageName, L"Land", L"LNG", L"CTY"}, locale.CodePage);
        Bytes({1});
        Strings({locale.Currency}, locale.CodePage);
        Bytes({3, 8, 4});
        m_bytes += Encode(L"';!");
        Strings({L"d!M!yyyy", L"d MMMM yyyy"});
        m_bytes += Encode(L"_");
        Strings({L"am", L"pm"});
        Bytes({true, 0, 1, 2, 3, 6, 2});
        // Writes 38 strings, "m1" to "m12" first and "Day1" to "Day7" last, so a reader that mixes
        // up two of them gets a visibly wrong name.
        for (const auto& [prefix, count] : {std::pair{L"m", 12}, {L"Month", 12}, {L"d", 7}, {L"Day", 7}}) {
            for (int number = 1; number <= count; ++number) {
                Strings({prefix + std::to_wstring(number)});
            }
        }
        Frame(start);
    }

    void WriteRow(const LxdRow& row) {
        const int context = m_dictionary.ContextCode;
        Strings({row.Native});
        if (context == 1 || context == 3) {
            Strings({row.Form});
        }
        if (context == 1 || context == 2) {
            Strings({row.Component});
        }
        // Starts at 1 because language 0 is the native one, whose text is already written. Each
        // translation uses the code page of its own language.
        for (std::size_t i = 1; i < m_dictionary.Languages.size(); ++i) {
            Strings({row.Texts.at(i - 1)}, m_dictionary.Languages[i].CodePage);
        }
    }

    void WriteIdentity(int primary, std::wstring_view language, int sub, std::wstring_view country) {
        const bool codes = m_dictionary.Version >= 2;
        // The codes have no length in front of them, so a reader has to know their size; version 1
        // leaves them out.
        m_bytes += Number(primary, 2) + (codes ? Encode(language) : "");
        m_bytes += Number(sub, 2) + (codes ? Encode(country) : "");
    }

    void WriteEncoding(int charset, int codePage) {
        m_bytes += (m_dictionary.Version >= 3 ? Number(charset, 2) : "") + Number(codePage, 2);
    }

    /// Puts the size in front of the record that began at `start`.
    void Frame(std::size_t start) {
        if (m_dictionary.Version >= 3) {
            m_bytes += m_dictionary.UnknownFields;
            // The size counts its own two bytes and the unknown fields: a body of 10 bytes is
            // stored with 12 in front. It can only be inserted once the record is complete.
            m_bytes.insert(start, Number(m_bytes.size() - start + 2, 2));
        }
    }

    void Bytes(std::initializer_list<int> values) { m_bytes.append(values.begin(), values.end()); }

    void Strings(std::initializer_list<std::wstring_view> texts, int codePage = CP_ACP) {
        for (const std::wstring_view text : texts) {
            const std::string characters = Encode(text, codePage);
            // The length counts bytes in an ANSI file but UTF-16 units in a wide one, where three
            // characters of one unit give 3 followed by six bytes.
            m_bytes += Number(m_dictionary.Ansi ? characters.size() : text.size(), 2) + characters;
        }
    }

    std::string Encode(std::wstring_view text, int codePage = CP_ACP) const {
        std::string bytes;
        if (m_dictionary.Ansi) {
            // Two bytes for each unit are the most that a single-byte or double-byte code page
            // needs; the second `resize` cuts the rest off.
            bytes.resize(2 * text.size());
            bytes.resize(::WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                                               static_cast<int>(bytes.size()), nullptr, nullptr));
        } else {
            for (const wchar_t unit : text) {
                bytes += Number(unit, 2);
            }
        }
        return bytes;
    }

    std::string Number(std::uint32_t value, int size) const {
        std::string bytes;
        for (int i = 0; i < size; ++i) {
            // The shift picks one byte per step. 0x0409 in two bytes gives 09 04 in little-endian
            // order and 04 09 in big-endian order.
            bytes += static_cast<char>(value >> 8 * (m_dictionary.LittleEndian ? i : size - 1 - i));
        }
        return bytes;
    }

    const LxdDictionary& m_dictionary;
    std::string m_bytes;
};

}  // namespace lingotrove::test
