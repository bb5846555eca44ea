/*
 * Runs scripts through the command line with their output sent to a file in a temporary folder,
 * which is read before the folder object goes.
 */
#include "end_to_end/scripts.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace lingotrove::test {

std::string RunScriptFile(const std::string& path, const std::string& arguments) {
    const TemporaryFolder folder;
    // Only the path is quoted here; an argument with spaces needs quotes of its own.
    const std::string command = "cscript //nologo \"" + path + "\" " + arguments;
    EXPECT_EQ(std::system((command + " > \"" + folder.PathOf("output.txt") + '"').c_str()), 0) << command;

    std::string output = folder.Read("output.txt");
    std::erase(output, '\r');
    return output;
}

std::string RunScript(std::string_view text, const std::string& arguments) {
    const TemporaryFolder folder;
    return RunScriptFile(folder.Write("script.vbs", text), arguments);
}

}  // namespace lingotrove::test
