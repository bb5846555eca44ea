#include "platform/forms/file_list_box.h"

#include "platform/base/files.h"

namespace lingotrove {

void TFileListBox::SetDirectory(const std::string& directory) {
    Items().Update([&] {
        Items().Clear();
        for (const std::string& name : ListDirectory(directory, EntryKind::File)) {
            Items().Add(name);
        }
    });
}

}  // namespace lingotrove
