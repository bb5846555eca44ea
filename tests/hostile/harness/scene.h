#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "end_to_end/environment.h"
#include "hostile/harness/sources.h"

namespace lingotrove::test {

/// Makes a call for which an error is as good as a result, and tells whether it succeeded.
bool Attempt(const std::function<void()>& call);

/// A small host: a form with a few controls of its own, a dictionary that is set to German, a translator and a module.
/// Anything on it may be unloaded at any time, after which calls on that control fail.
class Scene {
public:
    /// `kind` is the dictionary's class.
    Scene(Sources& sources, const std::string& kind);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    /// Fails the test when the library still holds an object of the host.
    ~Scene();

    /// Adds one of the library's controls, with a handler for each of its events.
    ComPtr<ActiveXControl> Embed(const std::string& className);
    /// Adds a common-dialog control, with the host's objects that it works on.
    ComPtr<ActiveXControl> EmbedCommonDialog();

    /// Opens the dictionary anew and translates the form; gives what the label reads then.
    std::string Translate() const;
    /// Translates the form into every language.
    void ChangeLanguages() const;
    /// Formats and reads dates and numbers with the library-wide settings.
    void Format() const;
    void SaveAndLoad() const;
    /// All of the above.
    void Use() const;

    void CallOut(const std::string& place) const;

    /// Runs whenever the library is in the host's code: in an event, in one of its objects, or in a dialog's loop.
    std::function<void(const std::string& place)> OnCallOut;

    Form Host{"frmShop", "Open", {.Windowless = true}};
    ComPtr<Extender> Label;
    ComPtr<Extender> List;
    ComPtr<ActiveXControl> Dictionary;
    ComPtr<ActiveXControl> Translator;
    ComPtr<ActiveXControl> Module;

private:
    void AddHostControls();
    void Connect(const std::string& kind, Sources& sources);
    void AnswerAsUserDictionary();
    void On(ActiveXControl& control, const std::string& event, const Handler& handler = {});
    /// Makes each read and write of these properties a call-out.
    void Watch(Scriptable& object, std::initializer_list<const char*> properties);
    /// An object that passes each call on to another, as a call-out.
    Value Watched(const Value& object, const std::string& name);

    std::vector<ComPtr<Scriptable>> m_lent;
};

}  // namespace lingotrove::test
