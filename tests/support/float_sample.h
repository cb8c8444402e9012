#pragma once

#include "extended.h"

#include <cstdint>
#include <random>

namespace ubrr::oracle {

// A reproducible stream of finite values with a 64-bit significand, in turn:
// random significands across the whole x87 exponent range; random
// significands around everyday magnitudes (about 10^-41 to 10^16); the nearest
// values to short decimals k / 10^j; and the nearest values to numbers whose
// 16th significant digit is an exact half, nudged by up to two units in the
// last place, where the 18-digit step decides.
class FloatSampler {
  public:
    explicit FloatSampler(std::uint64_t seed) : random_(seed) {}

    Extended next();

  private:
    std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
    std::int32_t between(std::int32_t low, std::int32_t high) {
        return low + static_cast<std::int32_t>(below(static_cast<std::uint64_t>(high - low) + 1));
    }

    // std::mt19937_64's output is fixed by the standard, unlike the
    // distributions, so the samples are the same on every host.
    std::mt19937_64 random_;
    std::uint64_t count_ = 0;
};

} // namespace ubrr::oracle
