#include "platform/forms/drive_combo_box.h"

#include <array>
#include <string>

#include "platform/base/text.h"

namespace lingotrove {
namespace {

/// Only a fixed disk is asked for its label; any other may take long to answer.
std::string DescribeDrive(char drive) {
    const std::string root{drive, ':', '\\'};
    std::array<char, MAX_PATH + 1> label{};
    if (::GetDriveTypeA(root.c_str()) == DRIVE_FIXED) {
        ::GetVolumeInformationA(root.c_str(), label.data(), label.size(), nullptr, nullptr, nullptr, nullptr, 0);
    }
    const std::string name = LowerCase(root.substr(0, 2));
    return label.front() == '\0' ? name : name + " [" + label.data() + "]";
}

}  // namespace

TDriveComboBox::TDriveComboBox() {
    SetStyle(csDropDownList);
    const DWORD drives = ::GetLogicalDrives();
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        if (drives & (1U << (drive - 'A'))) {
            Items().AddObject(DescribeDrive(drive), drive);
        }
    }
}

char TDriveComboBox::Drive() const {
    return ItemIndex() < 0 ? '\0' : static_cast<char>(Items().Object(ItemIndex()));
}

void TDriveComboBox::SetDrive(char drive) {
    SetItemIndex(Items().IndexOfObject(UpperCase({&drive, 1}).front()));
}

}  // namespace lingotrove
