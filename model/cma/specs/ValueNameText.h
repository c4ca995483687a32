#pragma once

#include "model/cma/specs/ParamSpecRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Compile-time generation of value-name lists from a rule: the texts live in
// a fixed-stride character table, the list points into it.
namespace CMA_vst_kelta_keltb::ValueNameText {

// Appends to one fixed-size text slot; overflowing a slot is a compile error
// because the throw cannot be evaluated in a constant expression.
class Writer {
public:
    constexpr Writer(char* out, std::size_t capacity) : m_out(out), m_capacity(capacity) {}

    constexpr Writer& text(const char* s)
    {
        while (*s != '\0')
            put(*s++);
        return *this;
    }

    constexpr Writer& character(char c)
    {
        put(c);
        return *this;
    }

    // Decimal digits of value, at least minDigits of them, padded with pad.
    constexpr Writer& number(uint64_t value, int minDigits = 1, char pad = '0')
    {
        char digits[24]{};
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int i = n; i < minDigits; ++i)
            put(pad);
        while (n > 0)
            put(digits[--n]);
        return *this;
    }

    // A signed decimal; plus adds "+" to zero and positive values.
    constexpr Writer& integer(int64_t value, bool plus)
    {
        sign(value, plus);
        return number(static_cast<uint64_t>(value < 0 ? -value : value));
    }

    // scaled / 10^decimals with exactly that many decimals ("-12.80").
    constexpr Writer& fixed(int64_t scaled, int decimals, bool plus = false)
    {
        sign(scaled, plus);
        uint64_t magnitude = static_cast<uint64_t>(scaled < 0 ? -scaled : scaled);
        uint64_t unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;
        number(magnitude / unit);
        if (decimals > 0) {
            put('.');
            number(magnitude % unit, decimals);
        }
        return *this;
    }

private:
    constexpr void sign(int64_t value, bool plus)
    {
        if (value < 0)
            put('-');
        else if (plus)
            put('+');
    }

    constexpr void put(char c)
    {
        if (m_length + 1 >= m_capacity)
            throw "value name longer than its slot";
        m_out[m_length++] = c;
    }

    char* m_out;
    std::size_t m_capacity;
    std::size_t m_length = 0;
};

template <std::size_t N, std::size_t W> struct Table {
    static constexpr std::size_t size = N;
    char text[N][W];
};

// Builds N texts of at most W - 1 characters, entry i written by rule(writer, i).
template <std::size_t N, std::size_t W, typename Rule> constexpr Table<N, W> generate(Rule rule)
{
    Table<N, W> table{};
    for (std::size_t i = 0; i < N; ++i) {
        Writer writer(table.text[i], W);
        rule(writer, static_cast<int64_t>(i));
    }
    return table;
}

// The pointers of a list into a table of static storage duration.
template <const auto& Texts> constexpr auto pointers()
{
    std::array<const char*, std::remove_cvref_t<decltype(Texts)>::size> list{};
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i] = Texts.text[i];
    return list;
}

template <std::size_t N> constexpr ValueNames listOf(const std::array<const char*, N>& names)
{
    return ValueNames{names.data(), static_cast<uint32_t>(N)};
}

// Half-away-from-zero division of a signed numerator by a positive divisor.
constexpr int64_t roundedDivision(int64_t numerator, int64_t divisor)
{
    int64_t const half = divisor / 2;
    return numerator >= 0 ? (numerator + half) / divisor : -((-numerator + half) / divisor);
}

// A known point of a scale: the scaled value at one index.
struct Anchor {
    int64_t index;
    int64_t value;
};

// The scaled value at index i, linear between the surrounding anchors (given
// in ascending index order, the first at index 0 or below i).
template <std::size_t A> constexpr int64_t interpolate(const Anchor (&anchors)[A], int64_t i)
{
    std::size_t k = 0;
    while (k + 2 < A && anchors[k + 1].index <= i)
        ++k;
    Anchor const low = anchors[k];
    Anchor const high = anchors[k + 1];
    return low.value + roundedDivision((high.value - low.value) * (i - low.index), high.index - low.index);
}

} // namespace CMA_vst_kelta_keltb::ValueNameText
