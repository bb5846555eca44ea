#include <cstdint>

#include "activex/automation/late_binding.h"
#include "activex/host/property_path.h"

namespace lingotrove {
namespace {

/// A damaged count can be two thousand million, so a series ends when this many elements in a row are not there.
constexpr int kLongestGap = 1000;

HRESULT Read(IDispatch& object, std::string_view name, std::optional<int> index, Variant& value) {
    return index ? DispInvokeGet(&object, name, value, {*index}) : DispInvokeGet(&object, name, value);
}

ComPtr<IDispatch> ReadObject(IDispatch& object, std::string_view name, std::optional<int> index) {
    Variant value;
    return SUCCEEDED(Read(object, name, index, value)) ? OleVarToDispatch(value) : nullptr;
}

/// Follows one path on one control.
class PathEvaluation {
public:
    PathEvaluation(IDispatch& control, const PropertyVisitor& visit) : m_control(control), m_visit(visit) {}

    /// `index` is there once the step is being evaluated for one element of its series. Tells whether that
    /// element was there.
    bool ProcessNode(const TOleProperty& step, IDispatch& object, std::optional<int> index,
                     const std::string& path) const {
        if (!index && step.Next) {
            ProcessSeries(step, object, step.Index, CountOf(*step.Next), path);
        } else if (!index && step.Kind == StepKind::Indexed) {
            ProcessCollection(step, object, path);
        } else if (!step.Child) {
            const bool indexed = step.Kind != StepKind::Counted && index >= 0;
            return m_visit({object, step.Name, indexed ? index : std::nullopt, path});
        } else if (const ComPtr<IDispatch> inner = ReadObject(object, step.Name, index)) {
            ProcessNode(*step.Child, *inner.Get(), std::nullopt, path + "." + step.Child->Name);
            return true;
        }
        return false;
    }

private:
    void ProcessSeries(const TOleProperty& step, IDispatch& object, int first, int count,
                       const std::string& path) const {
        for (int offset = 0, gap = 0; offset < count && gap < kLongestGap; ++offset) {
            gap = ProcessNode(step, object, static_cast<int>(std::int64_t{first} + offset), path) ? 0 : gap + 1;
        }
    }

    void ProcessCollection(const TOleProperty& step, IDispatch& object, const std::string& path) const {
        if (const ComPtr<IDispatch> collection = ReadObject(object, step.Name, std::nullopt)) {
            const TOleProperty item{"Item", StepKind::Plain, 0, step.Child, nullptr};
            const int count = DispGet<int>(collection.Get(), "Count").value_or(0);
            ProcessSeries(item, *collection.Get(), step.Index, count, path);
        }
    }

    /// The last value that the count's own path reaches; 0 when that is no number.
    int CountOf(const TOleProperty& count) const {
        if (count.Kind == StepKind::LiteralCount) {
            return count.Index;
        }
        Variant value;
        ProcessEntry(count, m_control, [&](const ReachedProperty& reached) {
            return SUCCEEDED(Read(reached.Object, reached.Name, reached.Index, value));
        });
        const std::optional<Variant> number = OleVarChangeType(VT_I4, value);
        return number ? number->lVal : 0;
    }

    IDispatch& m_control;
    const PropertyVisitor& m_visit;
};

}  // namespace

void ProcessEntry(const TOleProperty& path, IDispatch& control, const PropertyVisitor& onProperty) {
    PathEvaluation(control, onProperty).ProcessNode(path, control, std::nullopt, path.Name);
}

}  // namespace lingotrove
