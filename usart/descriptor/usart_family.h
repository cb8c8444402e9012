#pragma once

#include "fraction.h"
#include "receiver_tolerance.h"
#include "receiver_window.h"
#include "usart_setting.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ubrr {

struct ToleranceRule; // verdict.h

// One way a family's generator can run for the same register: the AVR's
// normal and double speed (U2X, CLK2X), a PIC's BRGH x BRG16, a SAM D's
// 16x/8x/3x sampling with an integer or a fractional BAUD.
struct UsartMode {
    // The word for scripts and --peer: "normal", "double"; register notation
    // for families whose modes have no plain name ("OVER8=1").
    std::string_view keyword;
    // More words --peer accepts for it, any letter case: "u2x", "clk2x".
    std::vector<std::string_view> aliases;
};

// A setting as each output names it, so the table, TSV, JSON and header
// agree: classic UBRR 103 is ubrr 103, ubrr_hex "0x067", ubrr_high "0x00",
// ubrr_low "0x67".
struct RegisterField {
    std::string_view key;   // for TSV and JSON
    std::string_view title; // the text table's column
    std::string text;
    bool number = false; // written unquoted in JSON
    bool narrow = false; // also in the default 80-column table
};

// A figure a family shows beside a setting chosen for one wanted rate, after
// its register fields, in the wide table, the TSV and the JSON: a register
// value as text, or a percentage the writers format as they format errors.
struct SettingDetail {
    std::string_view key;   // for TSV and JSON
    std::string_view title; // the wide table's column
    std::string text;       // when `percent` is none
    std::optional<Fraction> percent;
};

// One #define of a C header: PREFIX_name value, and a comment made of a note
// in register notation and, when given, the register it lives in ("bit
// CLK2X" in "CTRLB"). Both may be empty.
struct HeaderMacro {
    std::string_view name;
    std::string value;
    std::string_view note;
    std::string_view inRegister;
};

struct HeaderMacros {
    std::vector<HeaderMacro> prefixed;
    // Written bare after them, and only under the family's own prefix, since
    // two USARTs' headers would clash on them (avr-libc's UBRRH_VALUE).
    std::vector<HeaderMacro> bare;
};

// One register of the family, for the list of families: "BSEL", 12 bits;
// "BSCALE", the range "-7…7" instead of a width.
struct RegisterSummary {
    std::string_view name;
    int bits = 0;           // 0: `range` is written instead
    std::string_view range; // the values, when `bits` is 0
};

// What the receiver of one mode tolerates: the whole window of incoming rate
// ratios it reads (link_check.h) and the recommended receiver error, each
// none when its maker publishes no figure. Without a recommended error the
// verdict can only be judged against a limit of one's own (--tolerance).
struct ReceiverModel {
    std::optional<ReceiverWindow> window;
    std::optional<ToleranceBounds> recommended;
};

// The settings at the two ends of a mode's divider: the fastest rate and the
// slowest.
struct SettingEnds {
    UsartSetting fastest;
    UsartSetting slowest;
};

// Which clocks can give a rate at exactly 0 % in a mode. A divider: a clock
// that is a multiple of cyclesPerBit * rate, at most largestWholeDivider
// times that. Each candidate is still checked with BestSetting, so a family
// with a fraction may name only its whole-number dividers here. A generator
// that adds up parts of f / cyclesPerBit instead of dividing (the SAM D's
// arithmetic BAUD: f / S * counts / 65536, counts 1...65536) names the parts
// in addedParts: a clock that divides addedParts * cyclesPerBit * rate and is
// at least cyclesPerBit * rate; largestWholeDivider is not used then.
struct ExactClockShape {
    std::uint64_t cyclesPerBit = 1;
    std::uint64_t largestWholeDivider = 1;
    std::uint64_t addedParts = 0; // 0: a divider
};

// A family of USART baud-rate generators, described once: everything the
// library and the front ends know of a family comes from here, so that a new
// family is one file and a line in the family list (usart_families.h). The three
// AVR families in families/ are the worked examples:
//  - classic_family.cpp: one field (UBRR), two modes, a whole divider;
//  - baud16_family.cpp:  one field (BAUD) with a 6-bit fraction and a
//                        smallest value;
//  - xmega_family.cpp:   two fields (BSEL, BSCALE), a search over pairs, rules
//                        between the fields that depend on the frame.
// tests/cli/fractional_family_test.cpp adds one of the PL011's shape (IBRD
// and a 6-bit FBRD, one mode) and one whose receiver has no published figure.
// Modes are passed as the index into modes(); frames as their data plus
// parity bits (receiver_tolerance.h). A family's tables or search live in
// files of its own beside it (xmega_register.h); the descriptor ties them in.
class UsartFamily {
  public:
    virtual ~UsartFamily() = default;

    // Names: the family's keyword ("classic") and the chips that have it, in
    // lower case ("atmega328p"); --family takes either in any case.
    virtual std::string_view keyword() const = 0;
    virtual std::vector<std::string_view> chips() const = 0;
    // Its registers and the chip series, for the list of families.
    virtual std::vector<RegisterSummary> registerSummary() const = 0;
    virtual std::string_view chipSeries() const = 0;
    // The family taken when --family is not given; reports name every other.
    virtual bool isDefault() const { return false; }

    // The fields of a setting, in the order of UsartSetting::fields. The first
    // is the register that holds the rate ("UBRR", "BAUD", "BSEL").
    virtual std::vector<SettingField> settingFields() const = 0;
    // A setting in every output's names; its hex and byte forms.
    virtual std::vector<RegisterField> registerFields(const UsartSetting& setting) const = 0;
    // Figures beside a setting for `baud` in a mode, for a frame of
    // `frameBits` data and parity bits: the MSP430's worst bit errors of its
    // UCBRSx and of its manual's table UCBRSx. Most families have none.
    virtual std::vector<SettingDetail>
    settingDetails(std::uint32_t /*clockHz*/, std::uint32_t /*baud*/,
                   const UsartSetting& /*setting*/, std::size_t /*mode*/, int /*frameBits*/) const {
        return {};
    }
    // The C header's macros for a setting in a mode, and the macro prefix
    // when none is given ("UBRR", "USART").
    virtual HeaderMacros headerMacros(const UsartSetting& setting, std::size_t mode) const = 0;
    virtual std::string_view headerPrefix() const = 0;

    // At least one mode; the first is preferred when two are equally good.
    virtual const std::vector<UsartMode>& modes() const = 0;

    // The valid setting whose rate lies closest to `baud`, usable or not
    // (judging that is the verdict's job); equally far off, the slower rate.
    virtual UsartSetting bestSetting(std::uint32_t clockHz, std::uint32_t baud, std::size_t mode,
                                     int frameBits) const = 0;
    // The one range check of a setting as given; decode reads only how the
    // fields are written.
    virtual SettingProblem checkSetting(const UsartSetting& setting, std::size_t mode,
                                        int frameBits) const = 0;
    // The asynchronous rate of a setting that checkSetting accepts.
    virtual Fraction settingRate(std::uint32_t clockHz, const UsartSetting& setting,
                                 std::size_t mode) const = 0;
    // The settings with the smallest and the largest divider of a mode.
    virtual SettingEnds settingEnds(std::size_t mode) const = 0;
    virtual ExactClockShape exactClockShape(std::size_t mode) const = 0;

    // The receiver of a mode set to `setting`, for the rule's frame and
    // sampling choice: some makers tabulate their figure by register value
    // (the STM32's BRR[3:0] zero or not, the LPUART's BRR column).
    virtual ReceiverModel receiver(std::size_t mode, const UsartSetting& setting,
                                   const ToleranceRule& rule) const = 0;
    // Whether the receiver can be told to take a single sample a bit
    // (ToleranceRule::singleSample), as the STM32's ONEBIT does.
    virtual bool offersSingleSample() const { return false; }

    // Synchronous master mode (the clock travels with the data), none when
    // the family has no such mode.
    virtual std::optional<UsartSetting> bestSyncSetting(std::uint32_t clockHz,
                                                        std::uint32_t baud) const = 0;
};

// Whether the family's best setting gives `baud` at exactly 0 %: 14.7456 MHz,
// 115200 bit/s, classic, normal speed -> yes (UBRR 7); 16 MHz -> no.
bool GivesExactly(const UsartFamily& family, std::uint32_t clockHz, std::uint32_t baud,
                  std::size_t mode, int frameBits);

// The range check of each field in turn, for a family's checkSetting.
SettingProblem CheckFieldRanges(const std::vector<SettingField>& fields,
                                const UsartSetting& setting);

// The name of the register that holds the rate, the first setting field.
std::string_view RegisterName(const UsartFamily& family);

// The modes of a generator without mode bits: "normal" alone.
const std::vector<UsartMode>& NormalModeOnly();

} // namespace ubrr
