#include "dialogs/common/file_dialogs.h"

#include <dlgs.h>

#include <algorithm>
#include <utility>

#include "dialogs/common/option_flags.h"
#include "dialogs/common/system_dialogs.h"
#include "platform/base/event.h"
#include "platform/base/files.h"
#include "platform/base/module.h"
#include "platform/base/text.h"
#include "platform/components/properties.h"
#include "platform/components/reader.h"

namespace lingotrove {
namespace {

constexpr DWORD kMultipleFilesBufferSize = 8192;

const char* NullIfEmpty(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

bool EndsInBackslash(std::string_view path) {
    return !path.empty() && FindLastOf(path, "\\") == path.size() - 1;
}

bool IsRooted(std::string_view name) {
    return name.starts_with('\\') || (name.size() >= 4 && name.substr(1, 2) == ":\\");
}

/// A filter as the system takes it: a zero after each of its parts, and the string's own after the last.
std::string SystemFilter(std::string filter) {
    for (std::size_t position = 0; position < filter.size(); position += CharLength(filter, position)) {
        if (filter[position] == '|') {
            filter[position] = '\0';
        }
    }
    return filter.empty() ? filter : filter + '\0';
}

/// The parts of a list, up to the first that is empty.
std::vector<std::string> Split(std::string_view list, char separator) {
    std::vector<std::string> parts;
    while (!list.empty() && list.front() != separator) {
        const std::string& part = parts.emplace_back(list.substr(0, list.find(separator)));
        list.remove_prefix(std::min(part.size() + 1, list.size()));
    }
    return parts;
}

}  // namespace

std::vector<std::string> ChosenFiles(const OPENFILENAMEA& record) {
    const std::string_view buffer(record.lpstrFile, record.nMaxFile);
    const std::string_view text = buffer.substr(0, buffer.find('\0'));

    // The old style parts several names by blanks. Of a single path, blanks or not, the name follows a backslash.
    const bool explorer = (record.Flags & OFN_EXPLORER) != 0;
    const bool single =
        !(record.Flags & OFN_ALLOWMULTISELECT) || (!explorer && EndsInBackslash(text.substr(0, record.nFileOffset)));
    std::vector<std::string> files = explorer ? Split(buffer, '\0') : Split(text, ' ');
    if (single || files.size() < 2) {
        return {std::string(text)};
    }

    const std::string folder = EndsInBackslash(files.front()) ? files.front() : files.front() + '\\';
    files.erase(files.begin());
    for (std::string& name : files) {
        name.insert(0, IsRooted(name) ? "" : folder);
    }
    return files;
}

const PropertyTable& TQoOpenDialog::Properties() const {
    static const PropertyTable table = TQoCommonDialog::Properties().With({
        Published("DefaultExt", &TQoOpenDialog::DefaultExt),
        Published("FileName", &TQoOpenDialog::FileName, &TQoOpenDialog::SetFileName),
        Published("Filter", &TQoOpenDialog::Filter),
        Published("FilterIndex", &TQoOpenDialog::FilterIndex, &TQoOpenDialog::SetFilterIndex).Default(1),
        Published("InitialDir", &TQoOpenDialog::InitialDir, &TQoOpenDialog::SetInitialDir),
        Published("Options", &TQoOpenDialog::Options),
        Published("Title", &TQoOpenDialog::Title),
    });
    return table;
}

void TQoOpenDialog::DefineProperties(TFiler& filer) {
    const auto skip = [](TReader& reader) { reader.ReadString(); };
    filer.DefineProperty("FileEditStyle", skip, nullptr, false);
}

std::string TQoOpenDialog::FileName() const {
    if (!Handle() || !IsExplorerStyle()) {
        return m_fileName;
    }
    std::array<char, MAX_PATH + 2> path{};
    ::SendMessageA(::GetParent(Handle()), CDM_GETFILEPATH, path.size() - 1, reinterpret_cast<LPARAM>(path.data()));
    return path.data();
}

void TQoOpenDialog::SetInitialDir(std::string_view folder) {
    if (folder.size() > 1 && EndsInBackslash(folder) && !folder.ends_with(":\\")) {
        folder.remove_suffix(1);
    }
    m_initialDir = folder;
}

RECT TQoOpenDialog::GetStaticRect() const {
    RECT bounds{};
    if (!IsExplorerStyle()) {
        ::GetClientRect(Handle(), &bounds);
    } else if (::GetWindowRect(::GetDlgItem(Handle(), stc32), &bounds)) {
        ::MapWindowPoints(HWND_DESKTOP, Handle(), reinterpret_cast<POINT*>(&bounds), 2);
    }
    return bounds;
}

TQoCommonDialog::DialogFunction<OPENFILENAMEA> TQoOpenDialog::SystemDialog() const {
    return QoGetOpenFileName;
}

bool TQoOpenDialog::Show(HookProcedure hook) {
    Files.Clear();

    // The system reads the texts for as long as the dialog is shown, during which a handler can change the properties.
    const std::string filter = SystemFilter(Filter);
    const std::string folder = m_initialDir;
    const std::string title = Title;
    const std::string extension = DefaultExtension();
    const DWORD bufferSize = Options.Has(ofAllowMultiSelect) ? kMultipleFilesBufferSize : MAX_PATH;
    std::string buffer(Truncate(m_fileName, bufferSize - 1));
    buffer.resize(bufferSize + 2);

    OPENFILENAMEA record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.hInstance = ThisModule();
    record.lpstrFilter = NullIfEmpty(filter);
    record.nFilterIndex = m_filterIndex;
    record.lpstrFile = buffer.data();
    record.nMaxFile = bufferSize;
    record.lpstrInitialDir = NullIfEmpty(folder);
    record.lpstrTitle = NullIfEmpty(title);
    record.Flags = OFN_ENABLEHOOK | OptionsToFlags(Options) | (IsExplorerStyle() ? OFN_EXPLORER : 0);
    record.lpstrDefExt = NullIfEmpty(extension);
    record.lpfnHook = hook;
    if (!TaskModalDialog(SystemDialog(), record)) {
        return false;
    }
    TakeResults(record);
    return true;
}

UINT_PTR TQoOpenDialog::WndProc(const TMessage& message) {
    if (const NMHDR* const notification = NotificationOf(message)) {
        Notified(*reinterpret_cast<const OFNOTIFYA*>(notification));
        return 0;
    }
    // An explorer-style dialog is not whole until it says so.
    return message.Id == WM_INITDIALOG && IsExplorerStyle() ? 0 : TQoCommonDialog::WndProc(message);
}

std::string TQoOpenDialog::DefaultExtension() const {
    if (!DefaultExt.empty() || IsExplorerStyle()) {
        return DefaultExt;
    }
    const std::string name = ExtractFileName(m_fileName);
    const std::size_t dot = FindLastOf(name, ".");
    return dot == std::string::npos ? "" : name.substr(dot + 1);
}

void TQoOpenDialog::Notified(const OFNOTIFYA& notification) {
    switch (notification.hdr.code) {
    case CDN_INITDONE:
        Fire(OnShow, *this);
        break;
    case CDN_FOLDERCHANGE:
        Fire(OnFolderChange, *this);
        break;
    case CDN_SELCHANGE:
        Fire(OnSelectionChange, *this);
        break;
    case CDN_TYPECHANGE:
        if (const auto index = static_cast<int>(notification.lpOFN->nFilterIndex);
            index != std::exchange(m_currentFilterIndex, index)) {
            Fire(OnTypeChange, *this);
        }
        break;
    }
}

void TQoOpenDialog::TakeResults(const OPENFILENAMEA& record) {
    for (const std::string& file : ChosenFiles(record)) {
        Files.Add(file);
    }
    m_fileName = Files.Get(0);
    Options.Assign(ofExtensionDifferent, (record.Flags & OFN_EXTENSIONDIFFERENT) != 0);
    Options.Assign(ofReadOnly, (record.Flags & OFN_READONLY) != 0);
    m_filterIndex = static_cast<int>(record.nFilterIndex);
}

TQoCommonDialog::DialogFunction<OPENFILENAMEA> TQoSaveDialog::SystemDialog() const {
    return QoGetSaveFileName;
}

}  // namespace lingotrove
