#include "game/flow/CoinFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace game {

namespace {

constexpr char groupSeparator = ',';
constexpr char decimalPoint = '.';

// One band of the short and price formats: from `from` on, `offset` is subtracted, the amount is shown in
// units of 1000^thousands with at most `decimals` decimals (trailing zeros dropped), then `suffix`.
struct Row {
    float from;
    float offset;
    int thousands;
    int decimals;
    bool grouped;
    std::string_view suffix;
};

using Table = std::array<Row, 12>;

// Thresholds and offsets are float literals on purpose: the bands compare and subtract in single precision.
constexpr Table shortRows{{
    {1e3F, 0.0F, 0, 0, true, ""},
    {1e4F, 50.0F, 1, 1, false, "K"},
    {1e5F, 500.0F, 1, 0, false, "K"},
    {1e6F, 5e3F, 2, 2, false, "M"},
    {1e7F, 5e4F, 2, 1, false, "M"},
    {1e8F, 5e5F, 2, 0, false, "M"},
    {1e9F, 5e6F, 3, 2, false, "B"},
    {1e10F, 5e7F, 3, 2, false, "B"},
    {1e11F, 5e8F, 3, 2, false, "B"},
    {1e12F, 5e9F, 4, 2, false, "T"},
    {1e15F, 5e12F, 5, 1, false, "Qa"},
    {1e18F, 5e15F, 6, 1, false, "Qi"},
}};

// Prices keep one decimal from 10^10 to 10^15, so a round price stays round.
constexpr Table priceRows = [] {
    Table rows = shortRows;
    rows[7] = {1e10F, 5e6F, 3, 1, false, "B"};
    rows[8] = {1e11F, 5e8F, 3, 1, false, "B"};
    rows[9] = {1e12F, 5e9F, 4, 1, false, "T"};
    return rows;
}();

// A decimal number as text digits, so that amounts far beyond any integer type round and print exactly:
// value = 0.<digits> x 10^pointAt, sign apart. No digits means zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointAt = 0;
};

void dropLeadingZeros(Decimal& d) {
    const std::size_t first = std::min(d.digits.find_first_not_of('0'), d.digits.size());
    d.digits.erase(0, first);
    d.pointAt -= static_cast<int>(first);
}

// Reads what std::to_chars wrote: an optional sign, digits around an optional point, an optional exponent.
Decimal parse(std::string_view text) {
    Decimal d;
    d.negative = text.front() == '-';
    if (d.negative) text.remove_prefix(1);
    const std::size_t e = std::min(text.find('e'), text.size());
    const std::string_view mantissa = text.substr(0, e);
    const std::size_t point = std::min(mantissa.find(decimalPoint), mantissa.size());
    d.digits.assign(mantissa.substr(0, point));
    if (point < mantissa.size()) d.digits.append(mantissa.substr(point + 1));
    int exponent = 0;
    if (e < text.size()) {
        const std::string_view exp = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    d.pointAt = static_cast<int>(point) + exponent;
    dropLeadingZeros(d);
    return d;
}

// Single precision keeps 7 significant digits; the formats work from those (correctly rounded).
Decimal sevenDigits(float value) {
    std::array<char, 32> buf{};
    const auto res =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 6);
    return parse({buf.data(), static_cast<std::size_t>(res.ptr - buf.data())});
}

// Exact enough for two decimals: 40 places reproduce every exact half and cannot turn a neighbour of a
// half into one.
Decimal fortyPlaces(double value) {
    std::array<char, 400> buf{}; // the largest double has 309 integer digits
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 40);
    return parse({buf.data(), static_cast<std::size_t>(res.ptr - buf.data())});
}

// Half away from zero at the given decimal place (the sign is kept apart, so "up" is away from zero).
void roundAt(Decimal& d, int decimals) {
    const int keep = d.pointAt + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    auto it = d.digits.rbegin();
    for (; it != d.digits.rend() && *it == '9'; ++it)
        *it = '0';
    if (it == d.digits.rend()) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.pointAt;
    } else {
        ++*it;
    }
}

char digitAt(const Decimal& d, int index) {
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)]
                                                                   : '0';
}

std::string integerPart(const Decimal& d, bool grouped) {
    std::string text;
    const int count = std::max(d.pointAt, 1);
    for (int i = 0; i < count; ++i) {
        if (grouped && i > 0 && (count - i) % 3 == 0) text += groupSeparator;
        text += digitAt(d, d.pointAt - count + i);
    }
    return text;
}

// Prints an already rounded number; a value that rounded to zero never carries a minus sign.
std::string render(const Decimal& d, int decimals, bool dropTrailingZeros, bool grouped) {
    std::string fraction;
    for (int i = 0; i < decimals; ++i)
        fraction += digitAt(d, d.pointAt + i);
    if (dropTrailingZeros) fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
    std::string text = d.negative && !zero ? "-" : "";
    text += integerPart(d, grouped);
    if (!fraction.empty()) text += decimalPoint + fraction;
    return text;
}

std::string rounded(Decimal d, int decimals, bool dropTrailingZeros, bool grouped) {
    roundAt(d, decimals);
    return render(d, decimals, dropTrailingZeros, grouped);
}

// Nothing sensible can be scaled or suffixed here; the usual symbols make the fault visible.
std::string nonFinite(double number) {
    if (std::isnan(number)) return "NaN";
    return number > 0 ? "Infinity" : "-Infinity";
}

std::string shortened(const Table& rows, float number) {
    if (!std::isfinite(number)) return nonFinite(number);
    if (number < rows.front().from) return rounded(sevenDigits(number), 0, true, false);
    const auto next = std::upper_bound(rows.begin(), rows.end(), number,
                                       [](float n, const Row& row) { return n < row.from; });
    const Row& row = *std::prev(next);
    Decimal amount = sevenDigits(number - row.offset);
    amount.pointAt -= 3 * row.thousands;
    std::string text = rounded(std::move(amount), row.decimals, true, row.grouped);
    text += row.suffix;
    return text;
}

} // namespace

std::string CoinFormat::displayCoins(float number) {
    return shortened(shortRows, number);
}

std::string CoinFormat::displayPrice(float number) {
    return shortened(priceRows, number);
}

std::string CoinFormat::displayCoinsBig(double number) {
    if (!std::isfinite(number)) return nonFinite(number);
    const bool small = number < 1000.0;
    return rounded(fortyPlaces(number), small ? 2 : 0, false, !small);
}

} // namespace game
