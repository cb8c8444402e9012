#include "divider_clock_shape.h"
#include "hex_field.h"
#include "stm32_lpuart_usart.h"
#include "tolerance_rule.h"
#include "usart_family.h"

namespace ubrr {
namespace {

FamilyFacts Stm32LpuartFacts() {
    return {"stm32-lpuart",
            {"stm32g0-lpuart", "stm32g4-lpuart", "stm32h7-lpuart", "stm32l0-lpuart",
             "stm32l4-lpuart", "stm32u5-lpuart"},
            {{"LPUART_BRR", 20, ""}},
            "STM32 G0, G4, H7, L0, L4, U5",
            {{"BRR", kSmallestLpuartBrr, kLargestLpuartBrr, false}},
            {{"brr", "BRR", true, true}, {"brr_hex", "Hex", false, true}},
            NormalModeOnly(),
            "LPUART",
            {},
            {ReceiverSourceKind::MakerTable, "ST", "st-lpuart-receiver-tolerance"}};
}

// The STM32 LPUART's 20-bit LPUART_BRR in 1/256 cycles (stm32_lpuart_usart.h):
// one mode, one sample a bit, no synchronous mode.
class Stm32Lpuart final : public UsartFamily {
  public:
    Stm32Lpuart() : UsartFamily(Stm32LpuartFacts()) {}

    std::vector<std::string> fieldTexts(const UsartSetting& setting) const override {
        return {std::to_string(setting.fields[0]), HexField(setting.fields[0], 5)};
    }
    HeaderMacros headerMacros(const UsartSetting& setting, std::size_t) const override {
        return {{{"BRR", fieldTexts(setting)[1], "LPUART_BRR", ""}}, {}};
    }

    UsartSetting bestSetting(std::uint32_t clockHz, std::uint32_t baud, std::size_t,
                             int) const override {
        const LpuartChoice choice = ClosestLpuartSetting(clockHz, baud);
        return UsartSetting{{choice.brr}, choice.rate};
    }
    Fraction settingRate(std::uint32_t clockHz, const UsartSetting& setting,
                         std::size_t) const override {
        return *LpuartRate(clockHz, static_cast<std::uint32_t>(setting.fields[0]));
    }
    SettingEnds settingEnds(std::size_t) const override {
        return {UsartSetting{{kSmallestLpuartBrr}, {}}, UsartSetting{{kLargestLpuartBrr}, {}}};
    }
    // Whole cycles a bit: BRR a multiple of 256, 3...4095 of them.
    ExactClockShape exactClockShape(std::size_t) const override {
        return EveryCountClockShape(LpuartDivider(1));
    }

    // No recommended error apart from the table.
    ReceiverModel receiver(std::size_t, const UsartSetting& setting,
                           const ToleranceRule& rule) const override {
        return {LpuartReceiverWindow(rule.frameBits,
                                     rule.stopBits == 2 ? LpuartStopBits::Two : LpuartStopBits::One,
                                     static_cast<std::uint32_t>(setting.fields[0])),
                std::nullopt};
    }

    std::optional<UsartSetting> bestSyncSetting(std::uint32_t, std::uint32_t) const override {
        return std::nullopt;
    }
};

} // namespace

const UsartFamily& Stm32LpuartFamily() {
    static const Stm32Lpuart family;
    return family;
}

} // namespace ubrr
