// SPDX-License-Identifier: MIT
#pragma once

// Names for the members of a category, as constant text, so that a failed law can say which
// members break it. A type that gives itself a name, as `static constexpr std::string_view name`,
// goes by it; any other by the compiler's spelling, made the same under GCC and clang as
// detail/spelling.hpp says, where the kinds of argument that still differ are listed; a type with
// such arguments reads best with a name of its own.

#include "detail/spelling.hpp"
#include "morphism.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarvelic {

// Text written at compile time: counted on a first pass with no room to write into, and written
// on the second into room of the counted size.
struct Words {
    char* room = nullptr;
    std::size_t size = 0;

    constexpr Words& operator<<(std::string_view text)
    {
        for (const char c : text) {
            if (room != nullptr) {
                room[size] = c;
            }
            ++size;
        }
        return *this;
    }

    constexpr Words& operator<<(std::intmax_t number)
    {
        if (number < 0) {
            *this << "-";
        }
        // Digits of the magnitude, most significant first; the magnitude of the least value is
        // one more than the greatest, so it is taken digit by digit.
        char digits[24]{};
        std::size_t count = 0;
        do {
            const std::intmax_t digit = number % 10;
            digits[count++] = static_cast<char>('0' + (digit < 0 ? -digit : digit));
            number /= 10;
        } while (number != 0);
        while (count > 0) {
            const char digit[1] = {digits[--count]};
            *this << std::string_view{digit, 1};
        }
        return *this;
    }
};

// A class whose `say(Words&)` writes some text.
template <class Say>
concept Saying = requires(Words& words)
{
    Say::say(words);
};

namespace detail {

template <std::size_t N> struct Text {
    char chars[N + 1]{};
    constexpr std::string_view view() const { return {chars, N}; }
};

template <class Say>
inline constexpr std::size_t length_of = [] {
    Words words{};
    Say::say(words);
    return words.size;
}();

template <class Say>
inline constexpr Text<length_of<Say>> text_of = [] {
    Text<length_of<Say>> text{};
    Words words{text.chars};
    Say::say(words);
    return text;
}();

// The compiler's own spelling of T, from the name of this function as it gives it:
// GCC "... [with T = X; ...]", clang "... [T = X]".
template <class T> constexpr std::string_view raw_spelling()
{
    const std::string_view function = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    const std::size_t start = function.find(marker) + marker.size();
    std::size_t end = function.find(';', start);
    if (end == std::string_view::npos) {
        end = function.rfind(']');
    }
    return function.substr(start, end - start);
}

template <class T> struct Spelling {
    static constexpr void say(Words& words) { respell(raw_spelling<T>(), words); }
};

template <class T>
concept Named = requires
{
    std::string_view{T::name};
};

} // namespace detail

// The name of T: its own `name` where it gives one, else its spelling.
template <class T> constexpr std::string_view name_of()
{
    if constexpr (detail::Named<T>) {
        return std::string_view{T::name};
    } else {
        return detail::text_of<detail::Spelling<T>>.view();
    }
}

namespace detail {

// An identity is named after its object, so that an object's own name shows there too.
template <class Object> struct Spelling<Identity<Object>> {
    static constexpr void say(Words& words)
    {
        words << "Tarvelic::Identity<" << name_of<Object>() << ">";
    }
};

} // namespace detail

// What Say writes, as constant text.
template <Saying Say> constexpr std::string_view text_of()
{
    return detail::text_of<Say>.view();
}

} // namespace Tarvelic
