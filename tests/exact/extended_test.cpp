#include "extended.h"
#include "math_errors.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace ubrr {

// Found by argument-dependent lookup from GoogleTest's assertions.
static std::ostream& operator<<(std::ostream& out, const Extended& value) {
    return out << "kind " << static_cast<int>(value.kind) << (value.negative ? " -" : " +")
               << std::hex << "0x" << value.significand << std::dec << " * 2^" << value.exponent;
}

static bool operator==(const Extended& a, const Extended& b) {
    return a.kind == b.kind && a.negative == b.negative && a.significand == b.significand &&
           a.exponent == b.exponent;
}

namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

// +-significand * 2^exponent; a zero significand is a zero of that sign.
struct Value {
    bool negative;
    std::uint64_t significand;
    std::int32_t exponent;

    Extended make() const { return Extended::finite(negative, significand, exponent); }
};

const Value kOne{false, kTop, -63};
const Value kHalf{false, kTop, -64};
const Value kTwoTo63{false, kTop, 0};

enum class Operation { Add, Subtract, Multiply, Divide };

struct ArithmeticCase {
    const char* name;
    Operation operation;
    Value a;
    Value b;
    Value expected;
};

const ArithmeticCase kArithmeticCases[] = {
    // Ties to even when the exact result lies halfway.
    {"2^63 + 0.5 ties down to the even 2^63", Operation::Add, kTwoTo63, kHalf, kTwoTo63},
    {"2^63 + 1.5 ties up to the even 2^63 + 2",
     Operation::Add,
     {false, kTop + 1, 0},
     kHalf,
     {false, kTop + 2, 0}},
    {"a tie at 2^64 - 0.5 carries into the exponent",
     Operation::Add,
     {false, kAllOnes, 0},
     kHalf,
     {false, kTop, 1}},
    // Operands 64 and 65 places apart: the bits shifted out decide a near-tie.
    {"1 - (2^-65 + 2^-128): sticky bits turn a tie downwards",
     Operation::Subtract,
     kOne,
     {false, kTop + 1, -128},
     {false, kAllOnes, -64}},
    {"1 + (2^-64 + 2^-127): sticky bits turn a tie upwards",
     Operation::Add,
     kOne,
     {false, kTop + 1, -127},
     {false, kTop + 1, -63}},
    {"1 - 2^-65 without sticky bits is a tie to the even 1",
     Operation::Subtract,
     kOne,
     {false, kTop, -128},
     kOne},
    {"1 - 2^-200 lies beyond every bit", Operation::Subtract, kOne, {false, kTop, -263}, kOne},
    {"1 + 2^-200 lies beyond every bit", Operation::Add, kOne, {false, kTop, -263}, kOne},
    {"cancelling leading bits is exact",
     Operation::Subtract,
     {false, kTop + 1, -63},
     kOne,
     {false, kTop, -126}},
    {"a quotient below 1 minus 1 is negative",
     Operation::Subtract,
     {false, 0xF400000000000000, -64},
     kOne,
     {true, 0xC000000000000000, -68}},
    // Signed zeros under round to nearest.
    {"x - x is +0", Operation::Subtract, kOne, kOne, {false, 0, 0}},
    {"-0 - +0 is -0", Operation::Subtract, {true, 0, 0}, {false, 0, 0}, {true, 0, 0}},
    {"+0 - +0 is +0", Operation::Subtract, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
    {"-0 + -0 is -0", Operation::Add, {true, 0, 0}, {true, 0, 0}, {true, 0, 0}},
    {"+0 + -0 is +0", Operation::Add, {false, 0, 0}, {true, 0, 0}, {false, 0, 0}},
    // Products of up to 128 bits.
    {"(2^32 + 1)^2 ties down to even",
     Operation::Multiply,
     {false, (1ULL << 32) + 1, 0},
     {false, (1ULL << 32) + 1, 0},
     {false, kTop + (1ULL << 32), 1}},
    {"(2^32 + 1)(2^32 + 3) ties up to even",
     Operation::Multiply,
     {false, (1ULL << 32) + 1, 0},
     {false, (1ULL << 32) + 3, 0},
     {false, kTop + (1ULL << 33) + 2, 1}},
    {"a 53-bit ratio times 100 is exact",
     Operation::Multiply,
     {false, 0x1FFFFFFFFFFFFF, -60},
     {false, 100, 0},
     {false, 0xC7FFFFFFFFFFF9C0, -64}},
    {"-1.5 * 2 is -3", Operation::Multiply, {true, 3, -1}, {false, 2, 0}, {true, 3, 0}},
    // Quotients: the round bit and the remainder behind it.
    {"1 / 3 rounds up", Operation::Divide, kOne, {false, 3, 0}, {false, 0xAAAAAAAAAAAAAAAB, -65}},
    {"2 / 3 rounds up",
     Operation::Divide,
     {false, 2, 0},
     {false, 3, 0},
     {false, 0xAAAAAAAAAAAAAAAB, -64}},
    {"1 / 10 rounds up", Operation::Divide, kOne, {false, 10, 0}, {false, 0xCCCCCCCCCCCCCCCD, -67}},
    {"10 MHz / (16 * 38400) rounds down",
     Operation::Divide,
     {false, 10000000, 0},
     {false, 614400, 0},
     {false, 0x8235555555555555, -59}},
    {"just above a tie rounds up to odd",
     Operation::Divide,
     {false, 0xAB6CE8959D810CA2, 0},
     {false, 0x90C192CFD3AC94AF, 0},
     {false, 0x97950AAA264C5ED9, -63}},
    {"just below a tie rounds down",
     Operation::Divide,
     {false, 0xC93B37FC1F2FD592, 0},
     {false, 0x953F48F1A09F76B5, 0},
     {false, 0xAC956206EC1423CE, -63}},
    {"-0 / 3 is -0", Operation::Divide, {true, 0, 0}, {false, 3, 0}, {true, 0, 0}},
    {"signs multiply in a quotient",
     Operation::Divide,
     {true, 1, 0},
     {true, 3, 0},
     {false, 0xAAAAAAAAAAAAAAAB, -65}},
};

class ArithmeticTest : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticTest, RoundsOnceToNearestEven) {
    const ArithmeticCase& c = GetParam();
    const Extended a = c.a.make();
    const Extended b = c.b.make();
    Extended actual;
    switch (c.operation) {
    case Operation::Add:
        actual = Add(a, b);
        break;
    case Operation::Subtract:
        actual = Subtract(a, b);
        break;
    case Operation::Multiply:
        actual = Multiply(a, b);
        break;
    case Operation::Divide:
        actual = Divide(a, b);
        break;
    }
    EXPECT_EQ(actual, c.expected.make()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Extended, ArithmeticTest, testing::ValuesIn(kArithmeticCases));

TEST(ExtendedDivide, ZeroDivisorFails) {
    const Value zero{false, 0, 0};
    EXPECT_THROW(Divide(kOne.make(), zero.make()), EZeroDivide);
    EXPECT_THROW(Divide(Value{true, 5, 0}.make(), Value{true, 0, 0}.make()), EZeroDivide);
    EXPECT_THROW(Divide(zero.make(), zero.make()), EInvalidOp);
    EXPECT_THROW(Divide(Value{true, 0, 0}.make(), zero.make()), EInvalidOp);
}

struct ToDoubleCase {
    const char* name;
    Value value;
    double expected;
};

const ToDoubleCase kToDoubleCases[] = {
    {"exact", kOne, 1.0},
    {"tie below goes to the even 1", {false, kTop + (1ULL << 10), -63}, 1.0},
    {"tie above goes to the even 1 + 2^-51",
     {false, kTop + (3ULL << 10), -63},
     0x1.0000000000002p0},
    {"just above a tie rounds up", {false, kTop + (1ULL << 10) + 1, -63}, 0x1.0000000000001p0},
    {"rounding up carries into the exponent", {false, kAllOnes, -63}, 2.0},
    {"largest double", {false, 0xFFFFFFFFFFFFF800, 960}, 0x1.fffffffffffffp1023},
    {"a tie above the largest double is infinity",
     {false, 0xFFFFFFFFFFFFFC00, 960},
     std::numeric_limits<double>::infinity()},
    {"smallest normal", {false, kTop, -1085}, 0x1p-1022},
    {"just below the smallest normal rounds up to it", {false, kAllOnes - 1023, -1086}, 0x1p-1022},
    {"smallest subnormal", {false, kTop, -1137}, 0x1p-1074},
    {"half the smallest subnormal ties to 0", {false, kTop, -1138}, 0.0},
    {"just above half the smallest subnormal", {false, kTop + 1, -1138}, 0x1p-1074},
    {"1.5 smallest subnormals tie up to even 2", {false, 3, -1075}, 0x1p-1073},
    {"2.5 smallest subnormals tie down to even 2", {false, 5, -1075}, 0x1p-1073},
    {"far below every subnormal", {false, kTop, -1263}, 0.0},
    {"negative subnormal", {true, kTop, -1137}, -0x1p-1074},
    {"negative underflow keeps its sign", {true, kTop, -1140}, -0.0},
    {"negative zero", {true, 0, 0}, -0.0},
};

class ToDoubleTest : public testing::TestWithParam<ToDoubleCase> {};

TEST_P(ToDoubleTest, RoundsToNearestEven) {
    const ToDoubleCase& c = GetParam();
    const double actual = c.value.make().toDouble();
    EXPECT_EQ(actual, c.expected) << c.name;
    EXPECT_EQ(std::signbit(actual), std::signbit(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Extended, ToDoubleTest, testing::ValuesIn(kToDoubleCases));

TEST(ExtendedToDouble, SpecialValues) {
    EXPECT_EQ(Extended::infinity(false).toDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Extended::infinity(true).toDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(Extended::nan().toDouble()));
}

struct ConversionCase {
    const char* name;
    Extended actual;
    Value expected;
};

const ConversionCase kConversionCases[] = {
    {"INT64_MIN", Extended::fromInt64(std::numeric_limits<std::int64_t>::min()), {true, kTop, 0}},
    {"INT64_MAX",
     Extended::fromInt64(std::numeric_limits<std::int64_t>::max()),
     {false, kAllOnes - 1, -1}},
    {"-1", Extended::fromInt64(-1), {true, kTop, -63}},
    {"0", Extended::fromInt64(0), {false, 0, 0}},
    {"largest double",
     Extended::fromDouble(0x1.fffffffffffffp1023),
     {false, 0xFFFFFFFFFFFFF800, 960}},
    {"smallest subnormal double", Extended::fromDouble(0x1p-1074), {false, kTop, -1137}},
    {"negative zero double", Extended::fromDouble(-0.0), {true, 0, 0}},
    {"207.33333333333334",
     Extended::fromDouble(207.33333333333334),
     {false, 0xCF55555555555800, -56}},
};

TEST(ExtendedConversion, IsExact) {
    for (const auto& c : kConversionCases) {
        EXPECT_EQ(c.actual, c.expected.make()) << c.name;
    }
}

struct RoundCase {
    const char* name;
    Value value;
    std::int64_t expected;
};

const RoundCase kRoundCases[] = {
    {"0.5 to the even 0", kHalf, 0},
    {"-0.5 to the even 0", {true, kTop, -64}, 0},
    {"1.5 to the even 2", {false, 3, -1}, 2},
    {"2.5 to the even 2", {false, 5, -1}, 2},
    {"-2.5 to the even -2", {true, 5, -1}, -2},
    {"61.5 to the even 62", {false, 123, -1}, 62},
    {"62.5 to the even 62", {false, 125, -1}, 62},
    {"311.5 to the even 312", {false, 623, -1}, 312},
    {"0.75 up", {false, 3, -2}, 1},
    {"4165.666... up", {false, 0x822D555555555800, -51}, 4166},
    {"2^-100 to 0", {false, kTop, -163}, 0},
    {"2^62 + 0.5 to the even 2^62", {false, kTop + 1, -1}, std::int64_t{1} << 62},
    {"INT64_MAX", {false, kAllOnes - 1, -1}, std::numeric_limits<std::int64_t>::max()},
    {"INT64_MIN", {true, kTop, 0}, std::numeric_limits<std::int64_t>::min()},
    {"-(2^63 - 0.5) to the even INT64_MIN",
     {true, kAllOnes, -1},
     std::numeric_limits<std::int64_t>::min()},
};

TEST(RoundHalfEven, RoundsToNearestEven) {
    for (const auto& c : kRoundCases) {
        EXPECT_EQ(RoundHalfEven(c.value.make()), c.expected) << c.name;
    }
}

TEST(RoundHalfEven, OutsideInt64Fails) {
    const Extended outside[] = {
        Value{false, kTop, 0}.make(),      // 2^63
        Value{false, kAllOnes, -1}.make(), // 2^63 - 0.5 ties up to 2^63
        Value{true, kTop + 1, 0}.make(),   // -(2^63 + 1)
        Value{false, kTop, 37}.make(),     // 2^100
        Extended::infinity(false),         Extended::infinity(true), Extended::nan(),
    };
    for (const auto& value : outside) {
        EXPECT_THROW(RoundHalfEven(value), EInvalidOp) << value;
    }
}

} // namespace
} // namespace ubrr
