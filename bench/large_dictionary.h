#pragma once

#include <string>
#include <vector>

#include "container/value.h"
#include "support/temporary_folder.h"

namespace lingotrove::bench {

/// As many rows as an LXD file can hold.
inline constexpr int kMostRows = 65535;

enum Language { kNative, kGerman, kFrench };

/// A dictionary of made-up phrases, which are the same on every run and come in no order, as text files and as an
/// LXD file.
class LargeDictionary {
public:
    struct Row {
        std::string Native;
        std::string German;
        std::string French;
    };

    enum class Context { None, FormAndComponent };

    explicit LargeDictionary(int rowCount, Context context = Context::None);

    const std::vector<Row>& Rows() const { return m_rows; }
    std::string TranslationFile() const;

    /// These name the files to a dictionary control of the kind that reads them.
    void UseTextFiles(const container::LateBound& control) const;
    void UseLxdFile(const container::LateBound& control) const;

private:
    std::vector<Row> m_rows;
    test::TemporaryFolder m_folder;
};

/// Throws unless the library gave the right text, since the time of a wrong answer is worth nothing.
void CheckAnswer(const container::Value& answer, const std::string& expected);

}  // namespace lingotrove::bench
