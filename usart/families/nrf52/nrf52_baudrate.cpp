#include "nrf52_baudrate.h"

#include <algorithm>

namespace ubrr {
namespace {

constexpr std::uint64_t kTwoTo32 = std::uint64_t{1} << 32;
constexpr int kStepBits = 12;
// N = floor(2^32 / value) = floor(2^20 / k) for value = k * 0x1000.
constexpr std::uint64_t kTwoTo20 = std::uint64_t{1} << (32 - kStepBits);
constexpr std::uint64_t kFewestSteps = kNrf52SmallestValue >> kStepBits; // 1
constexpr std::uint64_t kMostSteps = kNrf52LargestValue >> kStepBits;    // 65536

std::uint64_t CyclesOfSteps(std::uint64_t steps) {
    return kTwoTo20 / steps;
}

// |f / n - baud| * n * m compared with the same of m: whether n's rate is
// nearer to `baud` than m's, exactly.
int CompareDistances(std::uint32_t clockHz, std::uint32_t baud, std::uint64_t n, std::uint64_t m) {
    const auto distance = [&](std::uint64_t cycles) {
        const UInt128 rateTimesCycles = clockHz;
        const UInt128 baudTimesCycles = UInt128{baud} * cycles;
        return rateTimesCycles > baudTimesCycles ? rateTimesCycles - baudTimesCycles
                                                 : baudTimesCycles - rateTimesCycles;
    };
    // distance(n) / n against distance(m) / m.
    const UInt128 left = distance(n) * m;
    const UInt128 right = distance(m) * n;
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace

const std::vector<Nrf52TableRow>& Nrf52Table(Nrf52Peripheral peripheral) {
    struct Listed {
        std::uint32_t value;
        std::uint32_t rate;
    };
    struct BothRows {
        std::string_view valueId;
        std::uint32_t nominal;
        Listed uart;
        Listed uarte;
    };
    // Side by side, the eight rows where the two chapters differ stand out.
    static const BothRows kRows[] = {
        {"Baud1200", 1200, {0x0004F000, 1205}, {0x0004F000, 1205}},
        {"Baud2400", 2400, {0x0009D000, 2396}, {0x0009D000, 2396}},
        {"Baud4800", 4800, {0x0013B000, 4808}, {0x0013B000, 4808}},
        {"Baud9600", 9600, {0x00275000, 9598}, {0x00275000, 9598}},
        {"Baud14400", 14400, {0x003B0000, 14414}, {0x003AF000, 14401}},
        {"Baud19200", 19200, {0x004EA000, 19208}, {0x004EA000, 19208}},
        {"Baud28800", 28800, {0x0075F000, 28829}, {0x0075C000, 28777}},
        {"Baud31250", 31250, {0x00800000, 31250}, {0x00800000, 31250}},
        {"Baud38400", 38400, {0x009D5000, 38462}, {0x009D0000, 38369}},
        {"Baud56000", 56000, {0x00E50000, 55944}, {0x00E50000, 55944}},
        {"Baud57600", 57600, {0x00EBF000, 57762}, {0x00EB0000, 57554}},
        {"Baud76800", 76800, {0x013A9000, 76923}, {0x013A9000, 76923}},
        {"Baud115200", 115200, {0x01D7E000, 115942}, {0x01D60000, 115108}},
        {"Baud230400", 230400, {0x03AFB000, 231884}, {0x03B00000, 231884}},
        {"Baud250000", 250000, {0x04000000, 250000}, {0x04000000, 250000}},
        {"Baud460800", 460800, {0x075F7000, 470588}, {0x07400000, 457143}},
        {"Baud921600", 921600, {0x0EBED000, 941176}, {0x0F000000, 941176}},
        {"Baud1M", 1000000, {0x10000000, 1000000}, {0x10000000, 1000000}},
    };
    const auto tableOf = [](Listed BothRows::*column) {
        std::vector<Nrf52TableRow> table;
        for (const BothRows& row : kRows) {
            table.push_back({row.valueId, row.nominal, (row.*column).value, (row.*column).rate});
        }
        return table;
    };
    static const std::vector<Nrf52TableRow> uart = tableOf(&BothRows::uart);
    static const std::vector<Nrf52TableRow> uarte = tableOf(&BothRows::uarte);
    return peripheral == Nrf52Peripheral::Uart ? uart : uarte;
}

Fraction Nrf52Rate(std::uint32_t clockHz, std::uint32_t value) {
    const std::uint64_t cyclesPerBit = kTwoTo32 / Nrf52ReadValue(value);
    return Fraction{false, clockHz, cyclesPerBit};
}

std::uint32_t Nrf52RuleValue(std::uint32_t clockHz, std::uint32_t baud) {
    // rate * 2^32 / f in steps of 2^12 is rate * 2^20 / f steps, to the
    // nearest, a half up.
    const std::uint64_t steps = ((std::uint64_t{baud} << (32 - kStepBits)) + clockHz / 2) / clockHz;
    const std::uint64_t value =
        std::clamp<std::uint64_t>(steps << kStepBits, kNrf52SmallestValue, kNrf52LargestValue);
    return static_cast<std::uint32_t>(value);
}

std::uint32_t Nrf52NearestValue(std::uint32_t clockHz, std::uint32_t baud) {
    // The smallest k whose N is at most floor(f / baud), so at most f / baud:
    // N(k) <= q  <=>  2^20 / k < q + 1  <=>  k > 2^20 / (q + 1). Its rate is
    // at or above `baud`; k - 1 gives the next N up, the first rate below.
    const std::uint64_t q = clockHz / baud;
    const std::uint64_t faster = kTwoTo20 / (q + 1) + 1;
    std::uint64_t steps = 0;
    if (faster > kMostSteps) {
        steps = kMostSteps; // even N = 16 is slower than `baud`
    } else if (faster == kFewestSteps) {
        steps = kFewestSteps; // even N = 2^20 is faster
    } else {
        const std::uint64_t slower = faster - 1;
        // Equally far off, the slower rate.
        steps = CompareDistances(clockHz, baud, CyclesOfSteps(faster), CyclesOfSteps(slower)) < 0
                    ? faster
                    : slower;
    }
    // Of the values with the same N, the one nearest Nordic's rule.
    const std::uint64_t cycles = CyclesOfSteps(steps);
    const std::uint64_t first = std::max(kTwoTo20 / (cycles + 1) + 1, kFewestSteps);
    const std::uint64_t last = std::min(kTwoTo20 / cycles, kMostSteps);
    const std::uint64_t rule = Nrf52RuleValue(clockHz, baud) >> kStepBits;
    return static_cast<std::uint32_t>(std::clamp(rule, first, last) << kStepBits);
}

std::optional<Nrf52TableRow> Nrf52RowOfValue(Nrf52Peripheral peripheral, std::uint32_t value) {
    const std::vector<Nrf52TableRow>& table = Nrf52Table(peripheral);
    const auto row = std::find_if(table.begin(), table.end(),
                                  [value](const Nrf52TableRow& r) { return r.value == value; });
    return row == table.end() ? std::nullopt : std::optional<Nrf52TableRow>(*row);
}

Nrf52Choice Nrf52Value(Nrf52Peripheral peripheral, std::uint32_t clockHz, std::uint32_t baud) {
    if (clockHz == kNrf52TableClockHz) {
        for (const Nrf52TableRow& row : Nrf52Table(peripheral)) {
            if (row.nominal == baud) {
                return Nrf52Choice{row.value, true};
            }
        }
    }
    return Nrf52Choice{Nrf52NearestValue(clockHz, baud), false};
}

} // namespace ubrr
