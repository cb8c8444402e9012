#include "hex_field.h"
#include "nrf52_baudrate.h"
#include "tolerance_rule.h"
#include "usart_family.h"

namespace ubrr {
namespace {

constexpr int kValueDigits = 8;
constexpr std::string_view kLowBitsRule = "baudrate-low-12-bits";

std::uint32_t ValueOf(const UsartSetting& setting) {
    return static_cast<std::uint32_t>(setting.fields[0]);
}

// The nRF52 UART or UARTE (nrf52_baudrate.h): one BAUDRATE register, the
// datasheet's (PS) enumerated values where it lists the rate at
// 16 MHz, Nordic's rounding rule elsewhere, and the rate of either from the
// one model that gives every listed actual rate. The two peripherals are two
// families because their tables differ while their register is the same.
// Nordic publishes no receiver tolerance ("we don't have any max number for
// % off", DevZone), so the verdict has no figure of its own.
class Nrf52 final : public UsartFamily {
  public:
    // A row of the peripheral's names; the rest of it is the same for both.
    Nrf52(Nrf52Peripheral peripheral, std::string_view keyword, std::string_view prefix,
          std::vector<std::string_view> chips, std::string_view series)
        : UsartFamily({keyword,
                       std::move(chips),
                       {{"BAUDRATE", 32, ""}},
                       series,
                       {{"BAUDRATE", kNrf52SmallestValue, kNrf52LargestValue, false}},
                       NormalModeOnly(),
                       prefix,
                       {kLowBitsRule},
                       {ReceiverSourceKind::NoFigure, "Nordic", ""}}),
          peripheral_(peripheral) {}

    // The datasheet's name of a table value ("Baud115200"),
    // empty for a value the table does not list.
    std::vector<RegisterField> registerFields(const UsartSetting& setting) const override {
        const std::optional<Nrf52TableRow> row = Nrf52RowOfValue(peripheral_, ValueOf(setting));
        return {
            {"baudrate", "BAUDRATE", HexField(setting.fields[0], kValueDigits), false, true},
            {"value_id", "Value ID", row ? std::string(row->valueId) : std::string(), false, true}};
    }
    HeaderMacros headerMacros(const UsartSetting& setting, std::size_t) const override {
        const std::optional<Nrf52TableRow> row = Nrf52RowOfValue(peripheral_, ValueOf(setting));
        return {{{"BAUDRATE", HexField(setting.fields[0], kValueDigits),
                  row ? row->valueId : std::string_view(), ""}},
                {}};
    }

    UsartSetting bestSetting(std::uint32_t clockHz, std::uint32_t baud, std::size_t,
                             int) const override {
        const Nrf52Choice choice = Nrf52Value(peripheral_, clockHz, baud);
        return UsartSetting{{choice.value}, Nrf52Rate(clockHz, choice.value)};
    }
    // The generator reads BAUDRATE[31:12] only, so a value with any of the
    // low 12 bits set is not the value that runs.
    SettingProblem checkSetting(const UsartSetting& setting, std::size_t, int) const override {
        const SettingProblem range = CheckFieldRanges(facts().settingFields, setting);
        if (range.kind != SettingProblem::Kind::None) {
            return range;
        }
        return ValueOf(setting) % kNrf52ValueStep != 0
                   ? SettingProblem{SettingProblem::Kind::BrokenRule, 0, kLowBitsRule}
                   : SettingProblem{};
    }
    Fraction settingRate(std::uint32_t clockHz, const UsartSetting& setting,
                         std::size_t) const override {
        return Nrf52Rate(clockHz, ValueOf(setting));
    }
    SettingEnds settingEnds(std::size_t) const override {
        return {UsartSetting{{kNrf52LargestValue}, {}}, UsartSetting{{kNrf52SmallestValue}, {}}};
    }
    // A bit lasts N = floor(2^32 / BAUDRATE) clock cycles, 16...2^20, so a
    // rate is exact on a clock that is N times it; each candidate is still
    // checked with the value bestSetting picks there.
    ExactClockShape exactClockShape(std::size_t) const override {
        return {1, std::uint64_t{1} << 20};
    }

    ReceiverModel receiver(std::size_t, const UsartSetting&, const ToleranceRule&) const override {
        return ReceiverModel{std::nullopt, std::nullopt};
    }
    std::optional<UsartSetting> bestSyncSetting(std::uint32_t, std::uint32_t) const override {
        return std::nullopt;
    }

  private:
    Nrf52Peripheral peripheral_;
};

} // namespace

// The UARTE (with EasyDMA) is the one the nRF52 SDKs drive, so the chips'
// names lead to it.
const UsartFamily& Nrf52UarteFamily() {
    static const Nrf52 family(Nrf52Peripheral::Uarte, "nrf52", "UARTE", {"nrf52832", "nrf52840"},
                              "nRF52832, nRF52840 (UARTE)");
    return family;
}

const UsartFamily& Nrf52UartFamily() {
    static const Nrf52 family(Nrf52Peripheral::Uart, "nrf52-uart", "UART", {},
                              "nRF52832, nRF52840 (UART)");
    return family;
}

} // namespace ubrr
