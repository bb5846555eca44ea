#include "controls/dictionaries/test_control.h"

#include "activex/automation/members.h"
#include "backends/pseudo/test_dictionary.h"
#include "controls/objects/required_character.h"
#include "controls/type_library/identifiers.h"

namespace lingotrove {

TQoTestDictionaryOCX::TQoTestDictionaryOCX(const TOleRegisterEntry& entry) : TQoDictionaryOCX(entry) {
    AddSetProperty(kSingleByteOptionsId, kSingleByteOptionsPageId);
}

void TQoTestDictionaryOCX::CreateComponent() {
    MakeDictionary<TQoTestDictionary>();
}

const MemberTable& TQoTestDictionaryDispatch::Members() const {
    using Engine = TQoTestDictionary;
    static const MemberTable table = TQoDictionaryDispatch::Members().With<TQoTestDictionaryDispatch>({
        Property(161, &Engine::TestType),
        Property(162, &Engine::TestPrimary),
        Property(163, &Engine::ReplaceChar),
        Property(164, &Engine::ReductionChar),
        Property(kSingleByteOptionsId, &Engine::SingleByteOptions),
        Property(167, &Engine::From11To20),
        Property(168, &Engine::From21To30),
        Property(169, &Engine::From31To50),
        Property(170, &Engine::Over50),
        RequiredCharacter(171, "ExpandChar", &Engine::ExpandChar),
        RequiredCharacter(172, "LastChar", &Engine::LastChar),
        Property(173, &Engine::UseDoubleByteChars),
        Property(178, &Engine::From1To5),
        Property(179, &Engine::From6To10),
    });
    return table;
}

TQoTestDictionary& TQoTestDictionaryDispatch::Subject() const {
    return Component<TQoTestDictionary>();
}

}  // namespace lingotrove
