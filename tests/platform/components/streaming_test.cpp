#include <gmock/gmock.h>

#include "platform/base/errors.h"
#include "platform/base/streams.h"
#include "platform/components/component.h"
#include "platform/components/properties.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace std::string_view_literals;

enum Fruit : std::uint8_t { Fig, Pear, Plum };

constexpr auto MemberNames(Fruit) {
    return std::array{"Fig", "Pear", "Plum"};
}

struct Lid : TPersistent {
    const PropertyTable& Properties() const override {
        static const PropertyTable table = TPersistent::Properties().With({
            Published("Size", &Lid::Size).Default(0),
        });
        return table;
    }

    int Size = 0;
};

struct Basket : TComponent {
    std::string_view ClassName() const override { return "Basket"; }

    const PropertyTable& Properties() const override {
        static const PropertyTable table = TComponent::Properties().With({
            Published("Label", &Basket::Label),
            Published("Secret", &Basket::Secret).NotStored(),
            Published("Full", &Basket::Full).Default(false),
            Published("Mark", &Basket::Mark).Default('x'),
            Published("Best", &Basket::Best).Default(Fig),
            Published("Kinds", &Basket::Kinds).Default(Set<Fruit>{}),
            Published("Lid", &Basket::Cover),
        });
        return table;
    }

    void DefineProperties(TFiler& filer) override {
        filer.DefineProperty(
            "Weight", [this](TReader& reader) { Weight = reader.ReadInteger(); },
            [this](TWriter& writer) { writer.WriteInteger(Weight); }, Weight != 0);
        filer.DefineBinaryProperty(
            "Raw", [this](TStream& stream) { Raw = stream.ReadToEnd(); },
            [this](TStream& stream) { stream.Write(Raw); }, !Raw.empty());
    }

    void Loaded() override { ++TimesLoaded; }

    std::string Label = "new";
    std::string Secret;
    bool Full = false;
    char Mark = 'x';
    Fruit Best = Fig;
    Set<Fruit> Kinds;
    Lid Cover;
    int Weight = 0;
    std::string Raw;
    int TimesLoaded = 0;
};

// Hosts keep such bytes in their saved forms, so this sample must stay readable for ever.
constexpr auto kStoredBasket =
    "LTC1\7\6Basket\7\2B1\1"
    "\7\3Tag\2\xFF"
    "\7\5Label\7\0"
    "\7\4Full\6"
    "\7\4Mark\7\1\xE9"
    "\7\4Best\7\4Plum"
    "\7\5Kinds\1\7\3Fig\7\4Plum\0"
    "\7\10Lid.Size\3\x2C\1"
    "\7\6Weight\4\0\0\1\0"
    "\7\3Raw\11\2\0\0\0hi"
    "\0"sv;

std::string Store(Basket& basket, Basket* ancestor = nullptr) {
    TWriter writer;
    writer.WriteComponent(basket, ancestor);
    return writer.Bytes();
}

TEST(Streaming, ReadsAndWritesTheStoredSample) {
    Basket basket;
    TReader(kStoredBasket).ReadComponent(basket);

    EXPECT_EQ(std::tie(basket.Name, basket.Tag, basket.Label), std::tuple("B1", -1, ""));
    EXPECT_EQ(std::tie(basket.Full, basket.Mark, basket.Best), std::tuple(true, '\xE9', Plum));
    EXPECT_EQ(std::tie(basket.Cover.Size, basket.Weight, basket.Raw), std::tuple(300, 65536, "hi"));
    EXPECT_EQ(GetSetPropAsString(basket, "kinds"), "[Fig, Plum]");
    EXPECT_EQ(basket.TimesLoaded, 1);

    basket.Secret = "never stored";
    EXPECT_EQ(Store(basket), kStoredBasket);
}

TEST(Streaming, LeavesOutDefaultsOrWhatTheAncestorHas) {
    Basket plain;
    EXPECT_EQ(Store(plain), "LTC1\7\6Basket\7\0\1\7\5Label\7\3new\0"sv);

    Basket ancestor;
    ancestor.Full = true;
    EXPECT_EQ(Store(plain, &ancestor), "LTC1\7\6Basket\7\0\1\7\4Full\5\0"sv);
}

TEST(Streaming, KeepsLongTextsAndOrdinalsWithoutAName) {
    Basket saved;
    saved.Label.assign(70000, 'a');
    saved.Best = static_cast<Fruit>(200);

    Basket loaded;
    TReader(Store(saved)).ReadComponent(loaded);
    EXPECT_EQ(loaded.Label, saved.Label);
    EXPECT_EQ(loaded.Best, 200);
}

TEST(Streaming, RefusesDataThatIsCutShortOrForeign) {
    Basket basket;
    for (std::size_t size = 0; size < kStoredBasket.size(); ++size) {
        EXPECT_THROW(TReader(kStoredBasket.substr(0, size)).ReadComponent(basket), EReadError) << size;
    }
    EXPECT_RAISES(TReader("LTC1\7\6Basket\7\0\1\7\3Age\2\1\0"sv).ReadComponent(basket), EReadError,
                  "Property Age does not exist");
    EXPECT_THROW(TReader("LTC1\7\6Basket\7\0\1\7\5Label\10\xFF\xFF\xFF\xFF\0"sv).ReadComponent(basket), EReadError);
    EXPECT_THROW(TReader("\2\x7F\0"sv).ReadCount(), EReadError);
    EXPECT_EQ(basket.TimesLoaded, 0);
    EXPECT_TRUE(basket.ComponentState().IsEmpty());

    TComponent other;
    EXPECT_RAISES(TReader(kStoredBasket).ReadComponent(other), EReadError, "The stored component is not a TComponent");
}

}  // namespace
}  // namespace lingotrove::test
