#pragma once

#include <string>
#include <string_view>

namespace lingotrove::test {

/// Runs a script file with cscript and gives what it printed, in the OEM code page with "\n" after each line.
/// An error that the script does not handle ends it in silence, so judge it by what it prints.
std::string RunScriptFile(const std::string& path, const std::string& arguments = {});

/// The same for the text of a VBScript.
std::string RunScript(std::string_view text, const std::string& arguments = {});

}  // namespace lingotrove::test
