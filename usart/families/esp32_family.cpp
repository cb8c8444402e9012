#include "esp32_uart.h"
#include "hex_field.h"
#include "usart_family.h"

namespace ubrr {
namespace {

// The ESP32's UART (esp32_uart.h): UART_CLKDIV with a 4-bit UART_CLKDIV_FRAG,
// one mode. Espressif publishes no receiver tolerance and no sampling scheme
// to derive one from, so the verdict is judged against --tolerance only.
class Esp32 final : public UsartFamily {
  public:
    std::string_view keyword() const override { return "esp32"; }
    std::vector<std::string_view> chips() const override { return {"esp32s2"}; }
    std::vector<RegisterSummary> registerSummary() const override {
        return {{"CLKDIV", 20, ""}, {"CLKDIV_FRAG", 4, ""}};
    }
    std::string_view chipSeries() const override { return "ESP32, ESP32-S2"; }

    std::vector<SettingField> settingFields() const override {
        return {{"CLKDIV", kSmallestEsp32Clkdiv, kLargestEsp32Clkdiv, false},
                {"CLKDIV_FRAG", 0, kLargestEsp32Frag, false}};
    }
    std::vector<RegisterField> registerFields(const UsartSetting& setting) const override {
        return {{"clkdiv", "CLKDIV", std::to_string(setting.fields[0]), true, true},
                {"clkdiv_frag", "CLKDIV_FRAG", std::to_string(setting.fields[1]), true, true},
                {"clkdiv_reg", "UART_CLKDIV_REG",
                 HexField(Esp32ClkdivRegister(SplitSettingOf(setting)), 8)}};
    }
    HeaderMacros headerMacros(const UsartSetting& setting, std::size_t) const override {
        const std::vector<RegisterField> fields = registerFields(setting);
        return {{{"CLKDIV", fields[0].text, "bity 19:0", "UART_CLKDIV_REG"},
                 {"CLKDIV_FRAG", fields[1].text, "bity 23:20", "UART_CLKDIV_REG"},
                 {"CLKDIV_REG_VALUE", fields[2].text, "całe słowo", "UART_CLKDIV_REG"}},
                {}};
    }
    std::string_view headerPrefix() const override { return "UART"; }

    const std::vector<UsartMode>& modes() const override { return NormalModeOnly(); }

    UsartSetting bestSetting(std::uint32_t clockHz, std::uint32_t baud, std::size_t,
                             int) const override {
        return UsartSettingOf(ClosestEsp32Setting(clockHz, baud));
    }
    SettingProblem checkSetting(const UsartSetting& setting, std::size_t, int) const override {
        return CheckFieldRanges(settingFields(), setting);
    }
    Fraction settingRate(std::uint32_t clockHz, const UsartSetting& setting,
                         std::size_t) const override {
        return Esp32Rate(clockHz, SplitSettingOf(setting));
    }
    SettingEnds settingEnds(std::size_t) const override {
        return {UsartSettingOf({{kSmallestEsp32Clkdiv, 0}, {}}),
                UsartSettingOf({{kLargestEsp32Clkdiv, kLargestEsp32Frag}, {}})};
    }
    // A whole divider is UART_CLKDIV alone, one clock cycle a step.
    ExactClockShape exactClockShape(std::size_t) const override { return {1, kLargestEsp32Clkdiv}; }

    ReceiverModel receiver(std::size_t, const UsartSetting&, const ToleranceRule&) const override {
        return ReceiverModel{std::nullopt, std::nullopt};
    }
    std::optional<UsartSetting> bestSyncSetting(std::uint32_t, std::uint32_t) const override {
        return std::nullopt;
    }
};

} // namespace

const UsartFamily& Esp32Family() {
    static const Esp32 family;
    return family;
}

} // namespace ubrr
