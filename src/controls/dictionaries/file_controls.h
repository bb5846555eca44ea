#pragma once

#include "controls/dictionaries/dictionary_control.h"
#include "controls/dictionaries/dictionary_dispatch.h"

namespace lingotrove {

class TQoCustomFileDictionary;
class TQoFileDictionary;

/// The file names, each of which is chosen on a page of its own.
inline constexpr DISPID kFileNameId = 52;
inline constexpr DISPID kLanguageFileNameId = 53;
inline constexpr DISPID kLocaleFileNameId = 54;

/// The control of a dictionary in text files.
class TQoFileDictionaryOCX final : public TQoDictionaryOCX {
public:
    explicit TQoFileDictionaryOCX(const TOleRegisterEntry& entry);

private:
    void CreateComponent() override;
};

/// The control of a dictionary in an LXD file.
class TQoBinaryDictionaryOCX final : public TQoDictionaryOCX {
public:
    explicit TQoBinaryDictionaryOCX(const TOleRegisterEntry& entry);

private:
    void CreateComponent() override;
};

class TQoCustomFileDictionaryDispatch : public TQoDictionaryDispatch {
public:
    using TQoDictionaryDispatch::TQoDictionaryDispatch;

    const MemberTable& Members() const override;
    TQoCustomFileDictionary& Subject() const;
};

class TQoFileDictionaryDispatch final : public TQoCustomFileDictionaryDispatch {
public:
    using TQoCustomFileDictionaryDispatch::TQoCustomFileDictionaryDispatch;

    const MemberTable& Members() const override;
    TQoFileDictionary& Subject() const;
};

using TQoBinaryDictionaryDispatch = TQoCustomFileDictionaryDispatch;

}  // namespace lingotrove
