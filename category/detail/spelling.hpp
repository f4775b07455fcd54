// SPDX-License-Identifier: MIT
#pragma once

// The compiler's spelling of a type, made the same under GCC and clang. Where they differ, one
// form is kept:
//   an anonymous namespace      "(anonymous namespace)" (GCC: "{anonymous}", "<unnamed>")
//   integer types               "unsigned long", "long long", "short" (GCC: "long unsigned int")
//   integer values              no suffix and no cast: "3" (clang: "3L", "(short)3")
//   character values            the number: "97" (clang: "'a'", "u8'a'", GCC: "'a'" for char)
//   an object's address         "&x" (GCC: "(& x)")
//   a value of a class type     "{1, 2}" (GCC: "Point{1, 2}")
//   spaces                      none between ">>", before "*", "&", "[" or a "(" that follows a
//                               name, as in "void(int)"; one after "*" before "const"
// What still differs, having no spelling that both compilers give:
//   a lambda's type              GCC "f()::<lambda()>", clang "(lambda at file.cpp:3:5)"
//   a class local to a function  GCC "f()::Local", clang "Local"
//   a value of type signed char or unsigned char given to a parameter of that type (not to
//   `auto`): clang writes it as a character and so loses its sign; read with the sign of char,
//   one outside 0 to 127 differs where char's sign is not the parameter type's
//   a floating-point value, which clang 14 does not take as a template argument.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tarvelic::detail {

constexpr bool is_word_char(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

constexpr bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The character at `at` is spelled alike by both compilers, whatever follows: it goes on a name,
// or begins one with a letter that begins no word either compiler spells otherwise (as "long",
// "short", "u8'a'" or a number) where no class-type value needs its name looked at, or it is
// punctuation that neither writes otherwise.
constexpr bool spelled_alike(std::string_view raw, std::size_t at, bool class_values)
{
    const char c = raw[at];
    if (is_word_char(c)) {
        return (at > 0 && is_word_char(raw[at - 1])) ||
               (!class_values && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'l' &&
                c != 's' && c != 'u' && c != 'U' && c != 'L');
    }
    return c == ':' || c == '>' || c == ',';
}

// `text` stands at `at` as a whole: no name goes on from either of its ends.
constexpr bool stands_at(std::string_view raw, std::size_t at, std::string_view text)
{
    if (raw.substr(at, text.size()) != text) {
        return false;
    }
    const bool open_before = at == 0 || !is_word_char(text.front()) || !is_word_char(raw[at - 1]);
    const std::size_t end = at + text.size();
    const bool open_after =
        end == raw.size() || !is_word_char(text.back()) || !is_word_char(raw[end]);
    return open_before && open_after;
}

struct Respelling {
    std::string_view from;
    std::string_view to;
};

// GCC's words for what clang says otherwise, longest first.
inline constexpr Respelling gcc_words[] = {
    {"long long unsigned int", "unsigned long long"},
    {"long unsigned int", "unsigned long"},
    {"short unsigned int", "unsigned short"},
    {"long long int", "long long"},
    {"long int", "long"},
    {"short int", "short"},
    {"__int128 unsigned", "unsigned __int128"},
    {"{anonymous}", "(anonymous namespace)"},
};

// The type of a character value, which decides the number its code stands for.
enum class CharacterType { plain, signed_byte, unsigned_byte, utf8, utf16, utf32, wide };

// Clang's casts of an integer value given to an `auto` parameter, and the type each gives a
// character literal that follows.
struct IntegerCast {
    std::string_view cast;
    CharacterType character;
};
inline constexpr IntegerCast clang_casts[] = {
    {"(short)", CharacterType::plain},
    {"(unsigned short)", CharacterType::plain},
    {"(signed char)", CharacterType::signed_byte},
    {"(unsigned char)", CharacterType::unsigned_byte},
    {"(__int128)", CharacterType::plain},
    {"(unsigned __int128)", CharacterType::plain},
};

struct CharacterPrefix {
    std::string_view prefix;
    CharacterType character;
};
inline constexpr CharacterPrefix character_prefixes[] = {
    {"u8'", CharacterType::utf8},
    {"u'", CharacterType::utf16},
    {"U'", CharacterType::utf32},
    {"L'", CharacterType::wide},
};

constexpr int digit_value(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct Character {
    std::uintmax_t code = 0;
    std::size_t end = 0; // just past the closing quote
};

// The code of the character literal whose opening quote is at `at`: an escape, as either compiler
// writes one (GCC writes octal escapes of any length), or one character in UTF-8.
constexpr Character read_character(std::string_view raw, std::size_t at)
{
    std::size_t i = at + 1;
    std::uintmax_t code = 0;
    const auto digits = [&](int base, std::size_t most) {
        for (std::size_t n = 0; n < most && i < raw.size(); ++n, ++i) {
            const int digit = digit_value(raw[i]);
            if (digit < 0 || digit >= base) {
                break;
            }
            code = code * static_cast<std::uintmax_t>(base) + static_cast<std::uintmax_t>(digit);
        }
    };
    if (i < raw.size() && raw[i] == '\\' && i + 1 < raw.size()) {
        const char kind = raw[++i];
        constexpr std::string_view simple = "abfnrtv";
        constexpr unsigned char simple_codes[] = {7, 8, 12, 10, 13, 9, 11};
        if (kind == 'x' || kind == 'u' || kind == 'U') {
            ++i;
            digits(16, raw.size());
        } else if (digit_value(kind) >= 0 && digit_value(kind) < 8) {
            digits(8, raw.size());
        } else if (simple.find(kind) != std::string_view::npos) {
            code = simple_codes[simple.find(kind)];
            ++i;
        } else {
            code = static_cast<unsigned char>(kind);
            ++i;
        }
    } else if (i < raw.size()) {
        const auto lead = static_cast<unsigned char>(raw[i++]);
        const std::size_t more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        code = more == 0 ? lead : lead & (0x3fu >> more);
        for (std::size_t n = 0; n < more && i < raw.size(); ++n) {
            code = (code << 6) | (static_cast<unsigned char>(raw[i++]) & 0x3fu);
        }
    }
    const std::size_t quote = raw.find('\'', i);
    return {code, quote == std::string_view::npos ? raw.size() : quote + 1};
}

// The number a code stands for in a value of the type.
constexpr std::intmax_t character_value(std::uintmax_t code, CharacterType type)
{
    switch (type) {
    case CharacterType::plain:
        return static_cast<char>(code);
    case CharacterType::signed_byte:
        return static_cast<signed char>(code);
    case CharacterType::unsigned_byte:
        return static_cast<unsigned char>(code);
    case CharacterType::utf8:
        return static_cast<char8_t>(code);
    case CharacterType::utf16:
        return static_cast<char16_t>(code);
    case CharacterType::utf32:
        return static_cast<std::intmax_t>(static_cast<char32_t>(code));
    case CharacterType::wide:
        return static_cast<wchar_t>(code);
    }
    return 0;
}

// The position of the parenthesis that closes the one at `open`.
constexpr std::size_t closing_parenthesis(std::string_view raw, std::size_t open)
{
    std::size_t depth = 0;
    for (std::size_t i = open; i < raw.size(); ++i) {
        depth += raw[i] == '(' ? 1 : 0;
        if (raw[i] == ')' && --depth == 0) {
            return i;
        }
    }
    return raw.size();
}

// Just past the qualified name, with template arguments, that starts at `at`; `at` itself where
// none does.
constexpr std::size_t name_end(std::string_view raw, std::size_t at)
{
    std::size_t i = at;
    while (i < raw.size()) {
        if (raw.substr(i, 11) == "{anonymous}") {
            i += 11;
        } else if (is_word_char(raw[i])) {
            while (i < raw.size() && is_word_char(raw[i])) {
                ++i;
            }
        } else {
            return i;
        }
        std::size_t depth = 0;
        while (i < raw.size() && raw[i] == '<') {
            for (; i < raw.size(); ++i) {
                depth += raw[i] == '<' ? 1 : 0;
                if (raw[i] == '>' && --depth == 0) {
                    ++i;
                    break;
                }
            }
        }
        if (raw.substr(i, 2) != "::") {
            return i;
        }
        i += 2;
    }
    return i;
}

// A space that one compiler writes and the other not.
constexpr bool needless_space(std::string_view raw, std::size_t i)
{
    if (raw[i] != ' ' || i == 0 || i + 1 >= raw.size()) {
        return false;
    }
    const char before = raw[i - 1];
    const char after = raw[i + 1];
    return (before == '>' && after == '>') || after == '*' || after == '&' || after == '[' ||
           (after == '(' && (is_word_char(before) || before == '>' || before == ')'));
}

// Where a value may begin: an argument of a template or an element of a class-type value.
constexpr bool value_may_start(std::string_view raw, std::size_t i)
{
    if (i == 0) {
        return false;
    }
    const char before = raw[i - 1];
    return before == '<' || before == '{' || before == '(' ||
           (before == ' ' && i > 1 && raw[i - 2] == ',');
}

// Writes to any stream of text with `<<` for text and for numbers, such as Words. Each position
// is looked at once, and a name is written whole, so that the cost stays linear in the spelling,
// far within the compilers' limits of constant evaluation.
template <class Out> constexpr void respell(std::string_view raw, Out& words)
{
    // Only GCC's class-type values put a brace right after a name; where there is none, no name
    // need be looked ahead of.
    bool class_values = false;
    for (std::size_t i = 1; i < raw.size(); ++i) {
        class_values =
            class_values || (raw[i] == '{' && (is_word_char(raw[i - 1]) || raw[i - 1] == '>'));
    }
    CharacterType next_character = CharacterType::plain;
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i];
        // Most of a spelling is names and the punctuation between them: written a run at a time.
        if (next_character == CharacterType::plain && spelled_alike(raw, i, class_values)) {
            std::size_t end = i + 1;
            while (end < raw.size() && spelled_alike(raw, end, class_values)) {
                ++end;
            }
            words << raw.substr(i, end - i);
            i = end;
            continue;
        }
        const bool name_before = i > 0 && is_word_char(raw[i - 1]);
        // GCC names the class of a class-type value, "Point{1, 2}"; clang does not.
        if (class_values && (is_word_char(c) || c == '{') && value_may_start(raw, i)) {
            const std::size_t end = name_end(raw, i);
            if (end > i && end < raw.size() && raw[end] == '{') {
                i = end;
                continue;
            }
        }
        bool done = false;
        if (c == 'l' || c == 's' || c == '_' || c == '{') {
            for (const Respelling& word : gcc_words) {
                if (!done && c == word.from.front() && stands_at(raw, i, word.from)) {
                    words << word.to;
                    i += word.from.size();
                    done = true;
                }
            }
        }
        // GCC's "<unnamed>::" follows no name, unlike a template's argument list of a type
        // named "unnamed".
        if (!done && c == '<' && !name_before && (i == 0 || raw[i - 1] != '>') &&
            raw.substr(i, 11) == "<unnamed>::") {
            words << "(anonymous namespace)::";
            i += 11;
            done = true;
        }
        if (!done && c == '(' && !name_before) {
            for (const IntegerCast& cast : clang_casts) {
                const std::size_t after = i + cast.cast.size();
                if (!done && raw.substr(i, cast.cast.size()) == cast.cast && after < raw.size() &&
                    (is_digit(raw[after]) || raw[after] == '-' || raw[after] == '\'')) {
                    next_character = cast.character;
                    i = after;
                    done = true;
                }
            }
        }
        if (done) {
            continue;
        }
        if (c == '(' && raw.substr(i, 3) == "(& ") {
            const std::size_t close = closing_parenthesis(raw, i);
            words << "&";
            respell(raw.substr(i + 3, close - (i + 3)), words);
            i = close + 1;
            continue;
        }
        CharacterType character = next_character;
        std::size_t quote = c == '\'' && !name_before ? i : std::string_view::npos;
        if ((c == 'u' || c == 'U' || c == 'L') && !name_before) {
            for (const CharacterPrefix& prefix : character_prefixes) {
                if (quote == std::string_view::npos &&
                    raw.substr(i, prefix.prefix.size()) == prefix.prefix) {
                    quote = i + prefix.prefix.size() - 1;
                    character = prefix.character;
                }
            }
        }
        next_character = CharacterType::plain;
        if (quote != std::string_view::npos) {
            const Character read = read_character(raw, quote);
            words << character_value(read.code, character);
            i = read.end;
        } else if (is_digit(c) && !name_before) {
            std::size_t end = i;
            while (end < raw.size() && is_digit(raw[end])) {
                ++end;
            }
            words << raw.substr(i, end - i);
            std::size_t suffix = end;
            while (suffix < raw.size() && (raw[suffix] == 'u' || raw[suffix] == 'U' ||
                                           raw[suffix] == 'l' || raw[suffix] == 'L')) {
                ++suffix;
            }
            i = suffix == raw.size() || !is_word_char(raw[suffix]) ? suffix : end;
        } else if (is_word_char(c)) {
            std::size_t end = i;
            while (end < raw.size() && is_word_char(raw[end])) {
                ++end;
            }
            words << raw.substr(i, end - i);
            i = end;
        } else if (needless_space(raw, i)) {
            ++i;
        } else {
            words << raw.substr(i, 1);
            if (c == '*' && (stands_at(raw, i + 1, "const") || stands_at(raw, i + 1, "volatile"))) {
                words << " ";
            }
            ++i;
        }
    }
}

} // namespace Tarvelic::detail
