// SPDX-License-Identifier: MIT
#include "category_check/json_syntax.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace CategoryCheck {
namespace {

// Checks that a text is exactly one JSON value and, where it is not, gives the first fault found
// with its line, its column and what was expected there. find_syntax_fault goes forward through
// the text in a loop, keeps the open containers in a vector, and hands strings, numbers and
// literals to functions that move one shared Scanner past what they accept. Those return nothing
// on success, or a message after setting fault_offset, which position_of then turns into a line
// and column. No values are built.
struct Scanner {
    std::string_view text;
    // Counts bytes, not characters; text.size() is the end.
    std::size_t at = 0;

    bool done() const { return at >= text.size(); }
    // Needs done() to be false. The cast keeps bytes from 0x80 up from being negative where char
    // is signed, which the range tests on them rely on.
    unsigned char peek() const { return static_cast<unsigned char>(text[at]); }
    void skip_space()
    {
        // These four are all that JSON counts as white space; isspace would let through a form
        // feed as well.
        while (!done() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++at;
    }
};

// The position is worked out only here, from a byte offset, so text without a fault never pays for
// counting lines.
Fault fault_at(std::string_view text, std::string_view file, std::size_t offset, std::string what)
{
    const TextPosition position = position_of(text, offset);
    return {std::string(file), position.line, position.column, std::move(what)};
}

// Names what stands at the scanner, for a message: printable ASCII in quotes, any other byte in
// hexadecimal. A tab becomes "the byte 0x09", so no control character gets into a message as it
// is.
std::string found(const Scanner& s)
{
    if (s.done())
        return "the end of the file";
    const unsigned char c = s.peek();
    if (c >= 0x20 && c < 0x7F)
        return std::string("'") + static_cast<char>(c) + "'";
    static const char digits[] = "0123456789abcdef";
    return std::string("the byte 0x") + digits[c >> 4] + digits[c & 15];
}

// The length of the UTF-8 sequence at `at`, or 0 where it is none (overlong, a surrogate, above
// U+10FFFF, cut short).
std::size_t utf8_length(std::string_view text, std::size_t at)
{
    // Past the end this gives 0, which is no continuation byte, so a sequence cut short fails the
    // same tests as a malformed one.
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    const unsigned lead = byte(0);
    const auto continuation = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of characters below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned second = byte(1);
        // After 0xE0 a second byte below 0xA0 is overlong; after 0xED one above 0x9F is a
        // surrogate: ED A0 80 would be U+D800.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F))
            return 0;
        return continuation(1) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned second = byte(1);
        // After 0xF0 a second byte below 0x90 is overlong; after 0xF4 one above 0x8F goes past the
        // last character: F4 90 80 80 would be U+110000.
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return 0;
        return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

bool is_hex(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits must have passed is_hex, since strtoul stops quietly at anything else. The copy gives
// it the terminating zero that a view lacks.
unsigned hex_value(std::string_view four)
{
    return static_cast<unsigned>(std::strtoul(std::string(four).c_str(), nullptr, 16));
}

// A string from its opening quote; the fault's message where it is not one.
std::optional<std::string> scan_string(Scanner& s, std::size_t& fault_offset)
{
    // The caller has already seen the opening quote, so it is stepped over without a test.
    ++s.at;
    while (true) {
        if (s.done()) {
            fault_offset = s.at;
            return "the end of the file inside a string; expected its closing '\"'";
        }
        const unsigned char c = s.peek();
        if (c == '"') {
            ++s.at;
            return std::nullopt;
        }
        if (c < 0x20) {
            fault_offset = s.at;
            return found(s) + " inside a string; expected a character, or an escape for a "
                              "control character";
        }
        if (c == '\\') {
            const std::size_t start = s.at;
            ++s.at;
            if (s.done()) {
                fault_offset = s.at;
                return "the end of the file inside a string; expected an escape";
            }
            const unsigned char e = s.peek();
            if (e != 'u') {
                if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' &&
                    e != 'r' && e != 't') {
                    fault_offset = s.at;
                    return found(s) + " after '\\'; expected one of \" \\ / b f n r t u";
                }
                ++s.at;
                continue;
            }
            const auto four_hex = [&](std::size_t from) {
                for (std::size_t i = 0; i < 4; ++i)
                    if (from + i >= s.text.size() ||
                        !is_hex(static_cast<unsigned char>(s.text[from + i])))
                        return false;
                return true;
            };
            if (!four_hex(s.at + 1)) {
                fault_offset = start;
                return std::string("an escape '\\u' without four hexadecimal digits");
            }
            const unsigned unit = hex_value(s.text.substr(s.at + 1, 4));
            // Steps over the 'u' and its four digits, to where a low surrogate's escape must begin
            // if this unit is a high one.
            s.at += 5;
            // A valid pair is stepped over whole below, so a low surrogate met here has no high
            // one before it.
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                fault_offset = start;
                return std::string("a lone low surrogate escape; expected a character");
            }
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                const bool paired = s.at + 1 < s.text.size() && s.text[s.at] == '\\' &&
                                    s.text[s.at + 1] == 'u' && four_hex(s.at + 2) &&
                                    hex_value(s.text.substr(s.at + 2, 4)) >= 0xDC00 &&
                                    hex_value(s.text.substr(s.at + 2, 4)) <= 0xDFFF;
                if (!paired) {
                    fault_offset = start;
                    return std::string("a high surrogate escape without its low surrogate");
                }
                // Six bytes: the backslash, the 'u' and the four digits of the low surrogate.
                s.at += 6;
            }
            continue;
        }
        const std::size_t length = utf8_length(s.text, s.at);
        if (length == 0) {
            fault_offset = s.at;
            return found(s) + ", which is not UTF-8; expected text in UTF-8";
        }
        s.at += length;
    }
}

bool is_digit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Takes the number at the scanner and does not judge the byte after it: from "12x" it accepts 12,
// and find_syntax_fault then refuses the x.
std::optional<std::string> scan_number(Scanner& s, std::size_t& fault_offset)
{
    const std::size_t start = s.at;
    const auto digits = [&] {
        const std::size_t from = s.at;
        while (!s.done() && is_digit(s.peek()))
            ++s.at;
        return s.at - from;
    };
    if (s.peek() == '-')
        ++s.at;
    if (s.done() || !is_digit(s.peek())) {
        fault_offset = s.at;
        return found(s) + " in a number; expected a digit";
    }
    // After a leading 0 only a fraction or an exponent may go on: 0.5 passes, while 05 is refused
    // at its first byte.
    if (s.peek() == '0') {
        ++s.at;
        if (!s.done() && is_digit(s.peek())) {
            fault_offset = start;
            return std::string("a number with a leading zero; expected no zero before its digits");
        }
    } else {
        digits();
    }
    // A fraction or an exponent makes the number a double for the range test below, even where its
    // value is whole, as in 1e3.
    bool integer = true;
    if (!s.done() && s.peek() == '.') {
        integer = false;
        ++s.at;
        if (digits() == 0) {
            fault_offset = s.at;
            return found(s) + " after a decimal point; expected a digit";
        }
    }
    if (!s.done() && (s.peek() == 'e' || s.peek() == 'E')) {
        integer = false;
        ++s.at;
        if (!s.done() && (s.peek() == '+' || s.peek() == '-'))
            ++s.at;
        if (digits() == 0) {
            fault_offset = s.at;
            return found(s) + " in an exponent; expected a digit";
        }
    }
    const std::string token(s.text.substr(start, s.at - start));
    fault_offset = start;
    if (integer) {
        // The integers that a JSON reader keeps exactly: those of int64 and uint64.
        const bool negative = token[0] == '-';
        const std::string magnitude = negative ? token.substr(1) : token;
        // The limits are compared as text, since the number may fit no integer type. Without
        // leading zeros, more digits mean a larger number, and equal lengths compare digit by
        // digit: 18446744073709551616 has 20 digits like its limit, but a greater last one, and is
        // refused.
        const std::string limit = negative ? "9223372036854775808" : "18446744073709551615";
        if (magnitude.size() > limit.size() ||
            (magnitude.size() == limit.size() && magnitude > limit))
            return "the number " + token + ", too large; expected an integer of at most 64 bits";
    } else if (!std::isfinite(std::strtod(token.c_str(), nullptr))) {
        // strtod gives infinity on overflow, as for 1e999; a number too close to zero, as 1e-999,
        // stays finite and passes.
        return "the number " + token + ", too large for a double";
    }
    return std::nullopt;
}

std::optional<std::string> scan_literal(Scanner& s, std::size_t& fault_offset)
{
    for (std::string_view word : {"true", "false", "null"}) {
        // substr stops at the end of the text, so "tru" there is merely unequal. Only the word
        // itself is matched: from "nullx" null is taken, and the x is refused as what follows the
        // value.
        if (s.text.substr(s.at, word.size()) == word) {
            s.at += word.size();
            return std::nullopt;
        }
    }
    fault_offset = s.at;
    return found(s) + "; expected a value (an object, array, string, number, true, false or null)";
}

} // namespace

TextPosition position_of(std::string_view text, std::size_t offset)
{
    // Columns count characters, not bytes: a continuation byte of UTF-8 starts none.
    TextPosition position{1, 1};
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++position.column;
        }
    }
    return position;
}

// Returns nothing where the text is valid. max_depth bounds the containers open at once: with 2,
// "[[1]]" passes and "[[[" is refused at its third bracket.
std::optional<Fault> find_syntax_fault(std::string_view text, std::string_view file,
                                       std::size_t max_depth)
{
    Scanner s{text};
    std::size_t fault_offset = 0;
    const auto fail = [&](std::string what) {
        return std::optional<Fault>(fault_at(text, file, fault_offset, std::move(what)));
    };
    const auto fail_here = [&](std::string what) {
        fault_offset = s.at;
        return fail(found(s) + "; expected " + what);
    };
    // A member's name and its ':', at the place where one must stand.
    const auto member_name = [&](const char* expected) -> std::optional<Fault> {
        if (s.done() || s.peek() != '"')
            return fail_here(expected);
        if (const auto fault = scan_string(s, fault_offset))
            return fail(*fault);
        s.skip_space();
        if (s.done() || s.peek() != ':')
            return fail_here("':' after a member's name");
        // Leaves the scanner just after the ':', where the outer loop looks for the member's
        // value.
        ++s.at;
        return std::nullopt;
    };
    // Tested first, as the mark would otherwise be reported as an unexpected byte where a value
    // should begin.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        return fault_at(text, file, 0, "a byte order mark; expected JSON text, which has none");

    // The containers open around the current value: true for an object, false for an array.
    std::vector<bool> open;
    s.skip_space();
    while (true) {
        // A value.
        s.skip_space();
        if (s.done())
            return fail_here(open.empty() ? "a JSON value" : "a value");
        const unsigned char c = s.peek();
        std::optional<std::string> fault;
        bool opened = false;
        if (c == '{' || c == '[') {
            if (open.size() == max_depth)
                return fail_here("containers nested at most " + std::to_string(max_depth) +
                                 " deep");
            open.push_back(c == '{');
            ++s.at;
            s.skip_space();
            const char close = c == '{' ? '}' : ']';
            // An empty container is a complete value, so it is closed at once and what follows a
            // value comes next; left open, it would be made to hold an element.
            if (!s.done() && s.peek() == static_cast<unsigned char>(close)) {
                ++s.at;
                open.pop_back();
            } else {
                opened = true;
                if (c == '{') {
                    if (const auto fault = member_name("a member's name in quotes, or '}'"))
                        return fault;
                }
            }
        } else if (c == '"') {
            fault = scan_string(s, fault_offset);
        } else if (c == '-' || is_digit(c)) {
            fault = scan_number(s, fault_offset);
        } else {
            fault = scan_literal(s, fault_offset);
        }
        if (fault)
            return fail(*fault);
        // A container just opened needs a value next, not a comma or a closing bracket.
        if (opened)
            continue;
        // After a value: the next member or element, or the end of containers.
        while (true) {
            s.skip_space();
            if (open.empty()) {
                if (!s.done())
                    return fail_here("the end of the file after the JSON value");
                return std::nullopt;
            }
            // The innermost container decides what may close it, so "[1}" is refused at the brace.
            const bool object = open.back();
            if (!s.done() && s.peek() == ',') {
                ++s.at;
                // An object needs a name after ',', an array a value, so a trailing comma is
                // refused in both: in "[1,]" the outer loop meets ']' where a value must begin.
                if (object) {
                    s.skip_space();
                    if (const auto fault = member_name("a member's name in quotes after ','"))
                        return fault;
                }
                break;
            }
            if (!s.done() && s.peek() == (object ? '}' : ']')) {
                ++s.at;
                open.pop_back();
                // The container just closed is itself a value in the one around it, so the same
                // tests run again: in "[[1]]" the first ']' leaves one container open and the
                // second none, after which only white space may follow.
                continue;
            }
            return fail_here(object ? "',' or '}' after a member of an object"
                                    : "',' or ']' after an element of an array");
        }
    }
}

} // namespace CategoryCheck
