#include <set>

#include <gmock/gmock.h>

#include "activex/automation/com_object.h"
#include "activex/automation/late_binding.h"
#include "activex/host/property_path.h"

namespace lingotrove::test {
namespace {

enum ListBoxMember : DISPID { kCaption = 1, kList, kListCount };

/// A host's list box whose caption always answers, whose list has only the items `listed`, and whose count is
/// damaged.
class DamagedListBox final : public ComObject<IDispatch> {
public:
    explicit DamagedListBox(std::set<int> listed) : m_listed(std::move(listed)) {}

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) override {
        const std::pair<std::wstring_view, DISPID> members[]{
            {L"Caption", kCaption}, {L"List", kList}, {L"ListCount", kListCount}};
        for (const auto& [name, member] : members) {
            if (name == names[0]) {
                *id = member;
                return S_OK;
            }
        }
        return DISP_E_UNKNOWNNAME;
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result, EXCEPINFO*,
                        UINT*) override {
        switch (id) {
        case kCaption:
            *result = Variant("Fruit").Detach();
            return S_OK;
        case kList:
            if (parameters->cArgs != 1 || !m_listed.contains(OleVarTo<int>(parameters->rgvarg[0]))) {
                return DISP_E_BADINDEX;
            }
            *result = Variant("Apple").Detach();
            return S_OK;
        default:
            *result = Variant(2'000'000'000).Detach();
            return S_OK;
        }
    }

private:
    std::set<int> m_listed;
};

TEST(PathEvaluation, EndsASeriesOnlyAfterAThousandUnreadableElementsInARow) {
    const auto listBox = MakeCom<DamagedListBox>(std::set{0, 1000, 2001});
    const struct {
        const char* path;
        int visits;
        std::vector<std::string> read;
    } cases[]{
        {"Caption, 1500", 1500, std::vector<std::string>(1500, "Caption")},
        {"Missing, 5000", 1000, {}},
        {"List(0), ListCount", 2001, {"List(0)", "List(1000)"}},
        {"List(999), 3", 3, {"List(1000)"}},
    };
    for (const auto& [text, visits, read] : cases) {
        int visited = 0;
        std::vector<std::string> readable;
        ProcessEntry(*ParsePath(text), *listBox.Get(), [&](const ReachedProperty& property) {
            ++visited;
            Variant value;
            const bool answered =
                SUCCEEDED(property.Index ? DispInvokeGet(&property.Object, property.Name, value, {*property.Index})
                                         : DispInvokeGet(&property.Object, property.Name, value));
            if (answered) {
                readable.push_back(std::string(property.Name) +
                                   (property.Index ? "(" + std::to_string(*property.Index) + ")" : ""));
            }
            return answered;
        });
        EXPECT_EQ(visited, visits) << text;
        EXPECT_EQ(readable, read) << text;
    }
}

}  // namespace
}  // namespace lingotrove::test
