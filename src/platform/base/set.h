#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace lingotrove {

/// An enumeration counted from 0 that has, beside it, a function that lists the names of its members:
///
///     constexpr auto MemberNames(TAlignment) { return std::array{"taLeftJustify", "taRightJustify", "taCenter"}; }
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    MemberNames(value);
};

template <NamedEnum Enum>
inline constexpr auto kMemberNames = MemberNames(Enum{});

/// A set of the members of an enumeration. As an integer, bit n stands for the member of ordinal n.
template <typename Enum>
class Set {
public:
    using Member = Enum;

    constexpr Set() = default;
    constexpr Set(std::initializer_list<Enum> members) {
        for (const Enum member : members) {
            Include(member);
        }
    }

    /// Bits that stand for no member are dropped.
    static constexpr Set FromBits(int bits) requires NamedEnum<Enum> {
        Set set;
        set.m_bits = static_cast<std::uint32_t>(bits & ((1ULL << kMemberNames<Enum>.size()) - 1));
        return set;
    }

    constexpr int Bits() const { return static_cast<int>(m_bits); }
    constexpr bool IsEmpty() const { return m_bits == 0; }
    constexpr bool Has(Enum member) const { return (m_bits & Bit(member)) != 0; }

    constexpr void Include(Enum member) { m_bits |= Bit(member); }
    constexpr void Exclude(Enum member) { m_bits &= ~Bit(member); }
    constexpr void Assign(Enum member, bool included) { included ? Include(member) : Exclude(member); }

    friend constexpr bool operator==(Set, Set) = default;

private:
    static constexpr std::uint32_t Bit(Enum member) { return 1U << static_cast<unsigned>(member); }

    std::uint32_t m_bits = 0;
};

template <typename T>
concept EnumSet = std::is_same_v<T, Set<typename T::Member>>;

}  // namespace lingotrove
