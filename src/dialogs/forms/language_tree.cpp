/*
 * Builds the tree of choices from the dictionary's languages or locales, and finds nodes in it
 * again by their data. `FillLanguageTree` runs one of two passes of `TreeFiller`, and both skip
 * the records that fail the dictionary's check while that check is on. In the two-level trees,
 * records with the same primary language share one root. `FindChoice` depends on that layout, so a
 * change to the data of the nodes has to be made on both sides.
 */
#include "dialogs/forms/language_tree.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/dictionary/dictionary.h"
#include "platform/base/text.h"
#include "platform/forms/tree_view.h"

namespace lingotrove {
namespace {

/// The first node whose data, or one part of it, is that of `data`.
template <typename Part = std::identity>
TTreeNode* FindNode(const TTreeNodes& nodes, int data, Part part = {}) {
    // `part` is applied to both sides, so a root that holds a bare primary language can be matched
    // with a full locale.
    const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return part(node->Data) == part(data); });
    return found == nodes.end() ? nullptr : found->get();
}

/// Norway has a locale for each of its two written languages.
std::string NativeCountryName(const TQoLocale& locale) {
    // The two locales have the same primary language and so stand under one root; the suffix tells
    // their nodes apart.
    if (locale.Primary == LANG_NORWEGIAN && locale.Sub == SUBLANG_NORWEGIAN_BOKMAL) {
        return locale.NativeCountryName + ToAnsi(L" (bokm\u00E5l)");
    }
    if (locale.Primary == LANG_NORWEGIAN && locale.Sub == SUBLANG_NORWEGIAN_NYNORSK) {
        return locale.NativeCountryName + " (nynorsk)";
    }
    return locale.NativeCountryName;
}

// Keeps references to the tree and the dictionary, so it must not outlive either; it serves for
// one filling.
class TreeFiller {
public:
    // Asking for all languages turns the check off, except at level `qoclSystem`, where it stays
    // on.
    TreeFiller(TTreeView& tree, TQoDictionary& dictionary, TQoLanguageDialogOptions options)
        : m_tree(tree),
          m_dictionary(dictionary),
          m_native(options.Has(qoloUseNativeLanguage)),
          m_checked(!options.Has(qoloShowAllLanguages) || dictionary.CheckLevel == qoclSystem) {}

    void AddLanguages(bool withSubLanguages) {
        for (int index = 0, count = m_dictionary.LanguageCount(); index < count; ++index) {
            const auto language = m_dictionary.GetLanguage(index);
            // Primary language 0 is left out only at index 0; at another index such a record is
            // treated like the rest.
            if ((index == 0 && language->Primary == 0) || !IsListed(*language)) {
                continue;
            }
            const std::string& name = m_native ? language->NativeName : language->EnglishName;
            if (withSubLanguages) {
                // Languages with the same primary language meet under one root, which bears the
                // name of the first of them.
                AddSubLanguages(RootOf(language->Primary, name), *language);
            } else {
                // The data is the index in the dictionary, not the place in the tree: when index 0
                // is skipped, the first node can hold 1.
                m_tree.AddNode(nullptr, name, index);
            }
        }
    }

    void AddLocales() {
        for (const TQoLocale& locale : m_dictionary.GetAllLocales()) {
            // The list has an empty record for each locale that lacks an ANSI code page.
            if (locale.GetLocale() == 0 || !IsListed(locale)) {
                continue;
            }
            const std::string language = LanguageDisplayName(
                m_native ? locale.NativeLanguageName : locale.EnglishLanguageName, locale.Primary, locale.CodePage);
            const std::string country =
                m_native ? NativeCountryName(locale)
                         : SubLanguageDisplayName(locale.EnglishCountryName, locale.Primary, locale.Sub);
            // The first locale listed for a primary language creates the root and names it; later
            // ones only add a child.
            m_tree.AddNode(&RootOf(locale.Primary, language), country, locale.GetLocale());
        }
    }

private:
    bool IsListed(const auto& record) const { return !m_checked || m_dictionary.PassesCheck(record); }

    TTreeNode& RootOf(int primary, std::string_view name) {
        TTreeNode* root = FindNode(m_tree.Roots(), primary);
        return root ? *root : m_tree.AddNode(nullptr, name, primary);
    }

    // A language whose root is already there can bring locales that an earlier one has added, and
    // these are passed over. So is a locale equal to the root's data, which the root itself stands
    // for.
    void AddSubLanguages(TTreeNode& root, const TQoLanguage& language) {
        TStringList names;
        m_dictionary.GetSubLanguages(language, names, m_native);
        for (int index = 0; index < names.Count(); ++index) {
            // Only this root and its children can have a locale of this language as their data.
            if (const int locale = names.Object(index); locale != root.Data && !FindNode(root.Children(), locale)) {
                m_tree.AddNode(&root, names.Get(index), locale);
            }
        }
    }

    TTreeView& m_tree;
    TQoDictionary& m_dictionary;
    bool m_native;
    bool m_checked;
};

}  // namespace

void FillLanguageTree(TTreeView& tree, TQoDictionary& dictionary, TQoLanguageDialogType type,
                      TQoLanguageDialogOptions options) {
    // Held in a named variable so that it lasts until the tree is filled; the filler has no more
    // than a reference to the dictionary.
    const auto alive = dictionary.KeepAlive();
    TreeFiller filler(tree, dictionary, options);
    if (type == qoldtLocale) {
        filler.AddLocales();
    } else {
        filler.AddLanguages(type == qoldtSubLanguage);
    }
}

int ActiveChoice(const TQoDictionary& dictionary, TQoLanguageDialogType type) {
    if (type == qoldtLanguage) {
        return dictionary.ActiveLanguage();
    }
    return type == qoldtSubLanguage ? dictionary.LanguageLocale() : dictionary.ActiveLocale();
}

TTreeNode* FindChoice(const TTreeView& tree, TQoLanguageDialogType type, int choice) {
    if (type == qoldtLanguage) {
        return FindNode(tree.Roots(), choice);
    }
    // The root is sought by primary language, then the child by sublanguage alone, which is enough
    // below that root. For 0x10407 the parts are 7 and 1, so the child with 0x0407 is found
    // although its sort order differs.
    const TTreeNode* root = FindNode(tree.Roots(), choice, QoGetPrimaryFromLocale);
    return root ? FindNode(root->Children(), choice, QoGetSubFromLocale) : nullptr;
}

}  // namespace lingotrove
