#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/scope.h"

namespace lingotrove {

/// A list of lines, each with an integer beside it, wherever they are kept: in memory or in a window.
/// An index outside the list raises the list-index error.
class TStrings : public TObject {
public:
    std::string_view ClassName() const override { return "TStrings"; }

    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, std::string_view text) = 0;
    virtual int Object(int index) const = 0;
    virtual void PutObject(int index, int object) = 0;
    virtual void Insert(int index, std::string_view text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    /// Gives the index that the line got.
    virtual int Add(std::string_view text);
    int AddObject(std::string_view text, int object);

    /// The first line that equals `text` without regard to case, or -1.
    virtual int IndexOf(std::string_view text) const;
    int IndexOfObject(int object) const;

    /// Lines of the form name=value. An empty value removes its line.
    int IndexOfName(std::string_view name) const;
    std::string Value(std::string_view name) const;
    void SetValue(std::string_view name, std::string_view value);

    std::vector<std::string> Lines() const;

    /// All lines as one text, each ended by CR LF. Lines that are read may also end in CR or LF alone; a line that the
    /// list refuses leaves it as it was.
    std::string Text() const;
    void SetText(std::string_view text);
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    /// Runs `change` as one update, during which a list in a window does not repaint.
    void Update(std::invocable auto change) {
        BeginUpdate();
        const ScopeExit end([this] { EndUpdate(); });
        change();
    }

protected:
    /// Called when the outermost update begins and ends.
    virtual void SetUpdating(bool /*updating*/) {}

private:
    void BeginUpdate();
    void EndUpdate();

    int m_updates = 0;
};

}  // namespace lingotrove
