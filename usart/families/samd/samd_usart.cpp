#include "samd_usart.h"

#include "wide_uint.h"

namespace ubrr {
namespace {

// The arithmetic generator adds `counts` = 65536 - BAUD (1...65536) parts
// of f / (65536 S) a bit.
constexpr std::uint64_t kArithmeticParts = 65536;

// FP counts eighths of a BAUD step.
constexpr std::uint64_t kEighths = kLargestSercomFp + 1;

Fraction ArithmeticRate(std::uint32_t clockHz, std::uint64_t counts, std::uint64_t samples) {
    return Fraction{false, UInt128{clockHz} * counts, kArithmeticParts * samples};
}

// The counts within 1...65536 whose rate f counts / (65536 S) lies closest
// to `baud`: the rate is linear in the counts, so one of the two whole
// numbers next to 65536 S baud / f, the smaller one when both are equally
// far off.
std::uint64_t ClosestArithmeticCounts(std::uint32_t clockHz, std::uint32_t baud,
                                      std::uint64_t samples) {
    const UInt128 target = UInt128{baud} * samples * kArithmeticParts;
    const UInt128 fewer = target / clockHz;
    if (fewer >= kArithmeticParts) {
        return kArithmeticParts;
    }
    if (fewer == 0) {
        return 1;
    }
    const UInt128 fewerOff = target - fewer * clockHz;
    const UInt128 moreOff = (fewer + 1) * clockHz - target;
    return static_cast<std::uint64_t>(moreOff < fewerOff ? fewer + 1 : fewer);
}

} // namespace

std::uint32_t SercomSamplesPerBit(SercomSampling sampling) {
    switch (sampling) {
    case SercomSampling::Arithmetic16x:
    case SercomSampling::Fractional16x:
        return 16;
    case SercomSampling::Arithmetic8x:
    case SercomSampling::Fractional8x:
        return 8;
    case SercomSampling::Arithmetic3x:
        break;
    }
    return 3;
}

bool IsFractionalSampling(SercomSampling sampling) {
    return sampling == SercomSampling::Fractional16x || sampling == SercomSampling::Fractional8x;
}

SercomFractionalFields SplitFractionalRegister(std::uint32_t baudRegister) {
    return SercomFractionalFields{baudRegister & kLargestSercomFractionalBaud,
                                  (baudRegister >> kSercomFpShift) & kLargestSercomFp};
}

std::uint32_t JoinFractionalRegister(const SercomFractionalFields& fields) {
    return fields.fp << kSercomFpShift | fields.baud;
}

StepDivider SercomFractionalDivider(std::uint32_t clockHz, SercomSampling sampling) {
    return StepDivider{std::uint64_t{clockHz} * kEighths, SercomSamplesPerBit(sampling), kEighths,
                       kLargestSercomBaudRegister};
}

SercomSettingProblem CheckSercomSetting(std::uint32_t baudRegister, SercomSampling sampling) {
    if (baudRegister > kLargestSercomBaudRegister) {
        return SercomSettingProblem::ValueTooLarge;
    }
    if (IsFractionalSampling(sampling) && SplitFractionalRegister(baudRegister).baud == 0) {
        return SercomSettingProblem::FractionalBaudZero;
    }
    return SercomSettingProblem::None;
}

Fraction SercomRate(std::uint32_t clockHz, std::uint32_t baudRegister, SercomSampling sampling) {
    if (IsFractionalSampling(sampling)) {
        const SercomFractionalFields fields = SplitFractionalRegister(baudRegister);
        return StepRate(SercomFractionalDivider(clockHz, sampling),
                        fields.baud * kEighths + fields.fp);
    }
    return ArithmeticRate(clockHz, kArithmeticParts - baudRegister, SercomSamplesPerBit(sampling));
}

SercomChoice ClosestSercomSetting(std::uint32_t clockHz, std::uint32_t baud,
                                  SercomSampling sampling) {
    if (IsFractionalSampling(sampling)) {
        const StepDivider divider = SercomFractionalDivider(clockHz, sampling);
        const std::uint64_t steps = ClosestSteps(divider, baud);
        const auto fields = SercomFractionalFields{static_cast<std::uint32_t>(steps / kEighths),
                                                   static_cast<std::uint32_t>(steps % kEighths)};
        return SercomChoice{JoinFractionalRegister(fields), StepRate(divider, steps)};
    }
    const std::uint64_t samples = SercomSamplesPerBit(sampling);
    const std::uint64_t counts = ClosestArithmeticCounts(clockHz, baud, samples);
    return SercomChoice{static_cast<std::uint32_t>(kArithmeticParts - counts),
                        ArithmeticRate(clockHz, counts, samples)};
}

StepDivider SercomSyncDivider(std::uint32_t clockHz) {
    return StepDivider{clockHz, 2, 1, std::uint64_t{kLargestSercomSyncBaud} + 1};
}

} // namespace ubrr
