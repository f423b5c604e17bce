// The reader and writer of numbers in the interface language's format.
#include "model/text/NumberText.h"

#include <atomic>
#include <charconv>
#include <cmath>

namespace {

// ASCII digits only, with no dependence on the C locale, unlike std::isdigit.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The six characters the "C" locale counts as blank, tested without any locale.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

namespace {
// The separator of the language module in use: part of the module's state, like the text provider.
std::atomic<char> g_separator{'.'};
} // namespace

char DecimalSeparator()
{
    return g_separator.load();
}

// Any character other than ',' is stored as '.', so the module's separator is always one of the
// two.
void SetDecimalSeparator(char separator)
{
    g_separator.store(separator == ',' ? ',' : '.');
}

// Keeps the separator that was in force so the destructor can restore it; nested scopes restore in
// reverse order.
ScopedDecimalSeparator::ScopedDecimalSeparator(char separator) : m_previous(g_separator.load())
{
    SetDecimalSeparator(separator);
}

ScopedDecimalSeparator::~ScopedDecimalSeparator()
{
    g_separator.store(m_previous);
}

NumberReading ReadNumber(std::string_view text, char separator)
{
    NumberReading reading;
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // Blank or empty text keeps the reading's default status, which differs from the kNotANumber
    // set next.
    if (text.empty())
        return reading;
    reading.status = NumberReading::Status::kNotANumber;
    // Either separator is read as the decimal point; `other` is the one the language does not use.
    const char other = separator == ',' ? '.' : ',';
    std::string plain;
    std::size_t i = 0;
    if (text[0] == '-' || text[0] == '+') {
        if (text[0] == '-')
            plain += '-';
        ++i;
    }
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t separators = 0;
    char used = 0;
    bool leadingZero = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (separators == 0) {
                // Records only whether the first integer digit is '0', so "0,500" with '.' as the
                // separator is not refused as a thousands group.
                if (before == 0)
                    leadingZero = c == '0';
                ++before;
            } else {
                ++after;
            }
            plain += c;
        } else if (c == separator || c == other) {
            // A second separator of either kind makes the text no number, e.g. "1.234,5".
            if (++separators > 1)
                return reading;
            used = c;
            plain += '.';
        } else {
            return reading;
        }
    }
    // A sign or separator without any digit, such as "-" or ",", is no number.
    if (before + after == 0)
        return reading;
    // "1.234" or "12,500" with the other separator reads as a thousands group to some: refused.
    if (used == other && before >= 1 && before <= 3 && !leadingZero && after == 3)
        return reading;
    // A trailing separator is dropped, so "12." parses as 12.
    if (plain.back() == '.')
        plain.pop_back();
    const char* first = plain.data();
    // from_chars in fixed format wants a digit before the point, so "-.5" becomes "-0.5" and ".5"
    // becomes "0.5".
    if (*first == '-' && plain.size() > 1 && plain[1] == '.')
        plain.insert(1, "0");
    else if (*first == '.')
        plain.insert(0, "0");
    first = plain.data();
    double value = 0.0;
    // from_chars ignores the locale and takes no leading '+', which is why only '-' was copied
    // into plain.
    const auto [last, ec] = std::from_chars(first, first + plain.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || last != first + plain.size() || !std::isfinite(value))
        return reading;
    reading.status = NumberReading::Status::kNumber;
    // A negative zero, as read from "-0", becomes plain 0.0.
    reading.value = value == 0.0 ? 0.0 : value;
    return reading;
}

NumberReading ReadNumber(std::string_view text)
{
    return ReadNumber(text, DecimalSeparator());
}

std::string FormatNumber(double value, int decimals, char separator)
{
    // Decimals are clamped to 0..9, so FormatNumber(2.345, -1) writes "2".
    if (decimals < 0)
        decimals = 0;
    if (decimals > 9)
        decimals = 9;
    if (!std::isfinite(value))
        return "-";
    // Written with a point whatever the C library's numeric locale is.
    char buffer[400];
    // 400 characters hold any finite double in fixed notation with at most 9 decimals: at most 309
    // integer digits, a sign and a point.
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("-");
    // A negative value that rounds to zero shows no sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return WithDecimalSeparator(std::move(text), separator);
}

std::string FormatNumber(double value, int decimals)
{
    return FormatNumber(value, decimals, DecimalSeparator());
}

// Only a point between two digits changes, so "1.5" becomes "1,5". A "-" for a non-finite value,
// or a point after a sign, stays as it is.
std::string WithDecimalSeparator(std::string number, char separator)
{
    if (separator == '.')
        return number;
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (number[i] != '.' || i + 1 >= number.size() || !IsDigit(number[i + 1]))
            continue;
        if (i > 0 && IsDigit(number[i - 1]))
            number[i] = separator;
    }
    return number;
}
