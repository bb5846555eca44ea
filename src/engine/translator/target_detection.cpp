#include "engine/translator/target_detection.h"

#include "engine/configuration.h"
#include "engine/text/parser.h"
#include "engine/translator/property_walk.h"
#include "engine/translator/translator.h"
#include "platform/base/files.h"
#include "platform/base/lists.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"
#include "platform/forms/message_dialog.h"

namespace lingotrove {
namespace {

constexpr int kDetectAfterAsking = 1;
constexpr int kDetectAtOnce = 2;

constexpr const char* kDefaultCandidates[] = {"Caption", "Hint", "Items", "Lines", "Hints", "Tabs"};

/// What the control module translates, and no published property shows.
constexpr struct {
    std::string_view className;
    std::string_view propertyName;
} kModuleTargets[] = {
    {"TStringGrid", "Cells"}, {"TOutline", "Lines"},    {"TTreeView", "Items"},
    {"TListView", "Items"},   {"TListView", "Caption"},
};

void LoadCandidates(TQoTargetProperties& candidates) {
    TStringList file;
    if (const std::string name = QoReadConfigString("RootDir", ".") + "\\Targets.txt"; FileExists(name)) {
        file.LoadFromFile(name);
    }
    for (const std::string& line : file.Lines()) {
        if (!line.empty() && line.front() != ';' && line.front() != ':') {
            TQoStringParser fields(line, ',');
            candidates.Add({fields.ReadString(), fields.ReadString()});
        }
    }
    if (candidates.IsEmpty()) {
        for (const char* propertyName : kDefaultCandidates) {
            candidates.Add({"", propertyName});
        }
    }
}

class Detection {
public:
    explicit Detection(TQoTargetProperties& targets) : m_targets(targets) { LoadCandidates(m_candidates); }

    void Examine(TObject& object) {
        auto* persistent = dynamic_cast<TPersistent*>(&object);
        if (!persistent || dynamic_cast<TQoDictionary*>(&object) || dynamic_cast<TQoTranslator*>(&object) ||
            Contains(m_examined, &object)) {
            return;
        }
        m_examined.push_back(&object);

        for (const auto& [className, propertyName] : kModuleTargets) {
            if (className == object.ClassName()) {
                AddTarget(object, propertyName);
            }
        }
        for (const PropertyInfo& property : persistent->Properties()) {
            if (property.Kind == PropertyKind::String) {
                AddCandidate(object, property.Name);
            } else if (property.Kind == PropertyKind::Object) {
                Guard([&] { ExamineInner(*persistent, property); });
            }
        }
    }

private:
    void ExamineInner(TPersistent& object, const PropertyInfo& property) {
        TObject* inner = property.GetObjectValue(object);
        if (!inner) {
            return;
        }
        if (m_candidates.IsClassTarget(inner->ClassName())) {
            if (!m_targets.IsClassTarget(inner->ClassName())) {
                m_targets.Add({std::string(inner->ClassName()), ""});
            }
        } else if (dynamic_cast<TStrings*>(inner)) {
            AddCandidate(object, property.Name);
        } else {
            for (const Weak<TObject>& next : ObjectsBehind(object, *inner)) {
                Examine(*next.Get());
            }
        }
    }

    void AddCandidate(const TObject& object, std::string_view propertyName) {
        if (m_candidates.IsTarget(object.ClassName(), propertyName)) {
            AddTarget(object, propertyName);
        }
    }

    /// The property becomes a target in every class.
    void AddTarget(const TObject& object, std::string_view propertyName) {
        const std::string_view className = object.ClassName();
        if (!m_targets.IsExcluded(className, propertyName) && !m_targets.IsTarget(className, propertyName)) {
            m_targets.Add({"", std::string(propertyName)});
        }
    }

    TQoTargetProperties& m_targets;
    TQoTargetProperties m_candidates;
    std::vector<const TObject*> m_examined;
};

}  // namespace

bool ConfirmTargetDetection() {
    const int setting = StrToIntDef(QoReadConfigString("Detect", ""), kDetectAtOnce);
    if (setting == kDetectAfterAsking) {
        return MessageDlg("Do you want the translator component to detect the default targets?", mtInformation,
                          {mbYes, mbNo}) == mrYes;
    }
    return setting == kDetectAtOnce;
}

void DetectTargets(TQoTargetProperties& targets, TPersistent& object) {
    Detection(targets).Examine(object);
}

}  // namespace lingotrove
