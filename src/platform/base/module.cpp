#include "platform/base/module.h"

#include <array>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace lingotrove {
namespace {

std::string FileNameOf(HMODULE module) {
    std::array<char, 2 * MAX_PATH> name{};
    return {name.data(), ::GetModuleFileNameA(module, name.data(), name.size())};
}

}  // namespace

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ThisModuleFileName() {
    return FileNameOf(ThisModule());
}

std::string ProgramFileName() {
    return FileNameOf(nullptr);
}

std::optional<std::string_view> FindModuleResource(const std::string& name, const char* type) {
    HRSRC resource = ::FindResourceA(ThisModule(), name.c_str(), type);
    HGLOBAL data = resource ? ::LoadResource(ThisModule(), resource) : nullptr;
    if (!data) {
        return std::nullopt;
    }
    return std::string_view(static_cast<const char*>(::LockResource(data)), ::SizeofResource(ThisModule(), resource));
}

UniqueLibrary LoadSystemLibrary(std::string_view fileName) {
    std::array<char, MAX_PATH> folder{};
    const UINT length = ::GetSystemDirectoryA(folder.data(), folder.size());
    if (length == 0 || length >= folder.size()) {
        return nullptr;
    }
    const std::string path = std::string(folder.data(), length).append("\\").append(fileName);
    return UniqueLibrary(::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace lingotrove
