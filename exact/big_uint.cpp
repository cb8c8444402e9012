#include "big_uint.h"

#include <cassert>

namespace ubrr {

BigUint::BigUint(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

void BigUint::trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
        limbs_.pop_back();
    }
}

void BigUint::multiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    trim();
}

void BigUint::shiftLeft(std::uint32_t bits) {
    if (isZero()) {
        return;
    }
    const std::uint32_t whole = bits / 32;
    const std::uint32_t part = bits % 32;
    if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - part);
            limb = (limb << part) | carry;
            carry = next;
        }
        if (carry != 0) {
            limbs_.push_back(carry);
        }
    }
    limbs_.insert(limbs_.begin(), whole, 0);
}

void BigUint::shiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
        limbs_[i] = (limbs_[i] >> 1) | high;
    }
    trim();
}

void BigUint::subtract(const BigUint& other) {
    assert(compare(other) >= 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{limbs_[i]} - borrow;
        if (i < other.limbs_.size()) {
            difference -= other.limbs_[i];
        }
        borrow = difference < 0 ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    trim();
}

int BigUint::compare(const BigUint& other) const {
    if (limbs_.size() != other.limbs_.size()) {
        return limbs_.size() < other.limbs_.size() ? -1 : 1;
    }
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        if (limbs_[i] != other.limbs_[i]) {
            return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
    }
    return 0;
}

std::uint64_t BigUint::bitLength() const {
    if (isZero()) {
        return 0;
    }
    return 32 * (limbs_.size() - 1) + (32 - __builtin_clz(limbs_.back()));
}

BigQuotient DivideSmallQuotient(BigUint numerator, BigUint denominator) {
    // Binary long division, one quotient bit a step.
    if (numerator.compare(denominator) < 0) {
        return {0, !numerator.isZero()};
    }
    const auto shift = static_cast<std::uint32_t>(numerator.bitLength() - denominator.bitLength());
    assert(shift < 127);
    denominator.shiftLeft(shift);
    UInt128 quotient = 0;
    for (std::uint32_t bit = shift + 1; bit-- > 0;) {
        quotient <<= 1;
        if (numerator.compare(denominator) >= 0) {
            numerator.subtract(denominator);
            quotient |= 1;
        }
        denominator.shiftRightOne();
    }
    return {quotient, !numerator.isZero()};
}

} // namespace ubrr
