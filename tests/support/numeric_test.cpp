/*
 * Checks the numeric helpers that report trouble by throwing RuntimeError with a number:
 * conversions, checked arithmetic and arrays with declared bounds. ErrorOf turns such a throw into
 * a number that the tests can compare. ParseNumber is the exception, as it answers bad text with
 * an empty result.
 */
#include "support/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "support/arrays.h"
#include "support/parse.h"
#include "support/runtime_error.h"

namespace torvel {
namespace {

// Returns 0 when f throws nothing. An exception of another type is not caught here and fails the
// test.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

TEST(RoundingTest, CountsRoundHalvesToEven) {
    EXPECT_EQ(CInt(2.5), 2);
    EXPECT_EQ(CInt(3.5), 4);
    EXPECT_EQ(CInt(-2.5), -2);
    EXPECT_EQ(CInt(2.5000001), 3);
    EXPECT_EQ(CInt(32767.4), 32767);
    // The range check applies to the rounded value: -32768.5 rounds to the even -32768 and fits,
    // while 32767.5 in the next test rounds to 32768 and overflows.
    EXPECT_EQ(CInt(-32768.5), -32768);
    EXPECT_EQ(CLng(1e9 + 0.5), 1000000000);
    EXPECT_EQ(CLng(-7.5), -8);
}

TEST(RoundingTest, CountsOutsideTheirRangeOverflow) {
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { CInt(-32769); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { CLng(2147483648.0); }), kErrOverflow);
    // NaN fits no integer and is reported as an overflow, too.
    EXPECT_EQ(ErrorOf([] { CInt(std::nan("")); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { CSng(1e39); }), kErrOverflow);
}

TEST(RoundingTest, DecimalsRoundHalvesToEven) {
    // Halves are judged on the decimal value, although 2.675 is stored slightly below it in
    // binary. At two places 267.5 goes to the even 268, and 266.5 goes to 266. Format differs
    // here, since it rounds halves away from zero: 0.125 gives 0.13 there and 0.12 here.
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(-0.135, 2), -0.14);
    EXPECT_DOUBLE_EQ(RoundHalfEven(666.6666, 2), 666.67);
    EXPECT_DOUBLE_EQ(RoundHalfEven(1.5, 0), 2.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.5), 0.0);
}

TEST(CheckedArithmeticTest, RaisesTheClassicErrors) {
    EXPECT_EQ(ErrorOf([] { Div(1, 0); }), kErrDivisionByZero);
    // Zero over zero has a different error number from any other division by zero.
    EXPECT_EQ(ErrorOf([] { Div(0, 0); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { Div(1e308, 1e-308); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([] { Sqrt(-1); }), kErrInvalidArgument);
    EXPECT_EQ(ErrorOf([] { Log(0); }), kErrInvalidArgument);
    EXPECT_EQ(ErrorOf([] { Log(-2); }), kErrInvalidArgument);
    // A negative base is refused with a fractional exponent but accepted with a whole one, as
    // Pow(-2, 3) shows below.
    EXPECT_EQ(ErrorOf([] { Pow(-8, 1.0 / 3.0); }), kErrInvalidArgument);
    EXPECT_EQ(ErrorOf([] { Exp(1000); }), kErrOverflow);
    EXPECT_DOUBLE_EQ(Pow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(Div(7, 2), 3.5);
    EXPECT_DOUBLE_EQ(Sqrt(0), 0);
    // ErrorOf passes on only the number, so the description and source are read from the caught
    // exception itself.
    try {
        Div(1, 0);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Description(), "Division by zero");
        EXPECT_EQ(e.Source(), "TORVEL");
    }
}

TEST(ArraysTest, IndexOutsideTheRangeIsSubscriptError) {
    Array1<double, 1, 4> a;
    a[1] = 1;
    a[4] = 4;
    EXPECT_EQ(ErrorOf([&] { a[0] = 1; }), kErrSubscript);
    EXPECT_EQ(ErrorOf([&] { a[5] = 1; }), kErrSubscript);
    // The template arguments are a lower and an upper bound for each dimension, both inclusive.
    // Each index is checked against its own bounds, so b(2, 0) throws although its first index is
    // valid.
    Array2<float, 0, 2, 1, 3> b;
    b(2, 3) = 5;
    EXPECT_EQ(b(2, 3), 5);
    EXPECT_EQ(ErrorOf([&] { b(2, 0) = 1; }), kErrSubscript);
    DynArray2<double> c(0, 2, 1, 4);
    c(2, 4) = 1;
    EXPECT_EQ(ErrorOf([&] { c(3, 1) = 1; }), kErrSubscript);
    // A DynArray1 without bounds has no elements, so even index 0 throws.
    DynArray1<int> empty;
    EXPECT_EQ(ErrorOf([&] { empty[0] = 1; }), kErrSubscript);
}

TEST(ParseNumberTest, AcceptsWhatAnInputBoxTakes) {
    // Blanks and tabs around the number are ignored, commas may group the digits, and a digit is
    // needed on only one side of the point.
    const std::pair<const char*, double> accepted[] = {{"12", 12},
                                                       {"  -3.5 ", -3.5},
                                                       {"+7", 7},
                                                       {"1,200", 1200},
                                                       {"1,234,567.5", 1234567.5},
                                                       {".5", 0.5},
                                                       {"5.", 5},
                                                       {"1e3", 1000},
                                                       {"2.5E-2", 0.025},
                                                       {"\t42\t", 42},
                                                       {"0", 0}};
    for (const auto& [text, value] : accepted) {
        const auto parsed = ParseNumber(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_DOUBLE_EQ(*parsed, value) << text;
    }
}

TEST(ParseNumberTest, RefusesAnythingElse) {
    // The whole text has to form a number: a valid start such as 12 in "12abc" is not enough. A
    // comma at either end, an exponent without digits and hexadecimal are refused as well.
    for (const char* text : {"", "   ", "abc", "12abc", "1.2.3", "-", "+", ".", "1e", "1e+", ",5",
                             "5,", "1 2", "--1", "0x10", "1,2.3e4x"}) {
        EXPECT_FALSE(ParseNumber(text).has_value()) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace torvel
