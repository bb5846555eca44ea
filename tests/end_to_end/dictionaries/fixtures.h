#pragma once

#include <ocidl.h>

#include <string>
#include <vector>

#include "end_to_end/environment.h"
#include "support/engine/lxd_builder.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {

inline constexpr int kFinnish = 0x040B;
inline constexpr int kGerman = 0x0407;
inline constexpr int kAustrian = 0x0C07;
inline constexpr int kCustomLocale = 0x7807;  ///< German with sub-language 30

/// Writes an LXD file whose languages are the native one, Finnish, German and Swiss German, and gives its path.
inline std::string WriteSampleLxd(const TemporaryFolder& folder) {
    return folder.Write("sample.lxd", LxdBuilder::Build({
                                          .ContextCode = 1,
                                          .Languages = {{0, 0, 1252, L"Native"},
                                                        {11, 1, 1252, L"Finnish", L"suomi"},
                                                        {7, 1, 1252, L"German", L"Deutsch", L"1,3"},
                                                        {7, 2, 1252, L"Swiss", L"Schwyz", L"2"}},
                                          .Locales = {{7, 30}},
                                          .Rows = {{L"Open", {L"Avaa", L"\u00D6ffnen", L"Ufmache"}},
                                                   {L"Open", {L"Auki", L"Offen", L"Offe"}, L"frmShop", L"lblState"}},
                                      }));
}

/// The description of the exception that a call ends with.
inline std::string MessageOf(const std::function<void()>& call) {
    return FailureOf(call).what();
}

}  // namespace lingotrove::test
