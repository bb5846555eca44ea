/*
 * Loads, stores and shares the targets table that tells which properties to translate. The table
 * comes from a file through SetTargets_ or from the form's stored data through DefineProperties,
 * and both end in KeepTable. The first translator to keep a table becomes the process-wide master,
 * whose table GetPropertyManager gives to those without one. m_targets holds only the name, so it
 * can be set while there is no table.
 */
#include <utility>

#include "controls/translator/host_translator.h"
#include "engine/configuration.h"
#include "platform/base/files.h"
#include "platform/base/process_wide.h"
#include "platform/base/scope.h"
#include "platform/components/filer.h"
#include "platform/components/properties.h"

namespace lingotrove {
namespace {

/// How a `Targets_` that names no file is stored.
constexpr std::string_view kStoredEmptyName = " ";

}  // namespace

std::string DefaultTargetsFileName() {
    const std::string folder = QoReadConfigString("RootDir", "");
    // A root folder of C:\App gives C:\App\QOTARGET.DAT. An empty folder stays empty, so no path
    // at the root of a drive is made up.
    return folder.empty() ? folder : folder + "\\QOTARGET.DAT";
}

const PropertyTable& TQoTranslatorEx::Properties() const {
    static const PropertyTable table = TQoTranslator::Properties().With({
        Published("Dictionary_", &TQoTranslatorEx::Dictionary_).NotStored(),
        Published("Targets_", &TQoTranslatorEx::Targets_, &TQoTranslatorEx::SetTargets_),
    });
    return table;
}

void TQoTranslatorEx::DefineProperties(TFiler& filer) {
    // Saving in the designer first takes the file's present content, so the form is stored with
    // the current table. This must precede the has_value() test below.
    if (filer.IsWriting() && IsDesigning()) {
        ReloadTable();
    }
    TQoTranslator::DefineProperties(filer);

    const auto read = [this](TStream& stream) {
        TOlePropertyManager table;
        table.LoadFromStream(stream);
        KeepTable(std::move(table));
    };
    // The last argument of the definition lets this run only when there is a table, so the
    // dereference holds.
    const auto write = [this](TStream& stream) { m_propertyManager->SaveToStream(stream); };
    filer.DefineBinaryProperty("PropertyManager_", read, write, m_propertyManager.has_value());
}

std::string TQoTranslatorEx::Targets_() {
    if (m_targets.empty()) {
        // A single space stands for the empty name in stored data, and SetTargets_ turns it back
        // while reading.
        return std::string(ComponentState().Has(csWriting) ? kStoredEmptyName : "");
    }
    // Without a table of its own, any file name is given up for the default setting, even if
    // another translator's table is in use.
    if (!m_propertyManager) {
        m_targets = kDefaultSetting;
    }
    return m_targets;
}

void TQoTranslatorEx::SetTargets_(std::string_view fileName) {
    // While it is being read, the table itself follows in the stored data.
    const bool reading = ComponentState().Has(csReading);
    m_targets = reading && fileName == kStoredEmptyName ? "" : fileName;
    // The default setting leads to the configured file only in the designer. At run time it is
    // taken as it stands, and if no such file exists the present table is kept.
    const std::string file = m_targets == kDefaultSetting && IsDesigning() ? DefaultTargetsFileName() : m_targets;
    if (m_targets.empty()) {
        m_propertyManager.reset();
    } else if (!reading && FileExists(file)) {
        // Loading into a local leaves the table in use untouched when the file turns out to be
        // bad.
        TOlePropertyManager table;
        table.LoadFromFile(file);
        if (table.Failed()) {
            throw Exception("Failed to set new Targets value");
        }
        KeepTable(std::move(table));
    }
}

void TQoTranslatorEx::LoadDefaultTable() {
    if (IsDesigning() && !m_propertyManager && m_targets == kDefaultSetting) {
        ReloadTable();
    }
}

const TOlePropertyManager* TQoTranslatorEx::GetPropertyManager() const {
    if (m_propertyManager) {
        return &*m_propertyManager;
    }
    const TQoTranslatorEx* const master = ProcessWide<MasterTranslator>::Get().Translator.Get();
    // The comparison with this stops a master that has lost its own table from calling itself
    // without end.
    return master && master != this ? master->GetPropertyManager() : nullptr;
}

void TQoTranslatorEx::ReplaceTable(TOlePropertyManager table) {
    // A borrowed table is replaced at the master, so all translators that share it see the change.
    // With no table anywhere, an empty one is ignored and makes no master.
    if (!m_propertyManager && GetPropertyManager()) {
        ProcessWide<MasterTranslator>::Get().Translator->KeepTable(std::move(table));
    } else if (m_propertyManager || !table.Sections().empty()) {
        KeepTable(std::move(table));
    }
}

void TQoTranslatorEx::Loaded() {
    // The host's other controls are not there yet, so `qotoAutoOpen` does not apply.
}

void TQoTranslatorEx::KeepTable(TOlePropertyManager table) {
    m_propertyManager = std::move(table);
    // The reference is weak: once the master is gone, the next translator to keep a table takes
    // its place.
    if (Weak<TQoTranslatorEx>& master = ProcessWide<MasterTranslator>::Get().Translator; !master) {
        master = this;
    }
}

// SetTargets_ assigns to m_targets, so it is given a copy and not a view of that same string.
void TQoTranslatorEx::ReloadTable() {
    // A file that has gone bad must not keep the form from being saved with the table that it has.
    Guard([this] { SetTargets_(std::string(m_targets)); });
}

}  // namespace lingotrove
