#include "platform/components/component.h"

#include <gmock/gmock.h>

#include "platform/base/errors.h"

namespace lingotrove::test {
namespace {

using testing::ElementsAre;

class Listener : public TComponent {
public:
    std::vector<std::pair<TComponent*, TOperation>> heard;

private:
    void Notification(TComponent& component, TOperation operation) override {
        heard.emplace_back(&component, operation);
    }
};

TEST(Component, TellsOnlyLivingListenersOfItsEndAndOnlyOnce) {
    TComponent owner;
    TComponent& watched = owner.Create<TComponent>();
    auto& listener = owner.Create<Listener>();
    auto& gone = owner.Create<Listener>();
    watched.FreeNotification(listener);
    watched.FreeNotification(listener);
    watched.FreeNotification(gone);
    const Weak<TComponent> weak(&watched);

    owner.Destroy(gone);
    owner.Destroy(watched);

    EXPECT_THAT(listener.heard, ElementsAre(std::pair(&watched, opRemove)));
    EXPECT_FALSE(weak);
    EXPECT_NE(Weak(&owner.Create<TComponent>()).Identity(), weak.Identity());
}

TEST(Component, AnnouncesInsertionsWhileDesigning) {
    TComponent owner;
    auto& listener = owner.Create<Listener>();
    EXPECT_FALSE(owner.Create<TComponent>().IsDesigning());

    owner.SetDesigning(true);
    TComponent& dropped = owner.Create<TComponent>();

    EXPECT_TRUE(dropped.IsDesigning());
    EXPECT_THAT(listener.heard, ElementsAre(std::pair(&dropped, opInsert)));
}

TEST(Component, IsNotKeptWhenItsInsertionFails) {
    class Refusing : public TComponent {
        void Inserted() override { throw Exception("no"); }
    };
    TComponent owner;
    EXPECT_THROW(owner.Create<Refusing>(), Exception);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

}  // namespace
}  // namespace lingotrove::test
