/*
 * Pins down how script values compare, which of them count as true, and how they turn into
 * numbers, ints and text. Most tests run a table of inputs through one conversion. Where
 * unsuitable input is to be reported, the test passes a callback that collects the trace lines, so
 * that both the fallback result and the presence of a complaint are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/content/resources.h"
#include "platform/script/value.h"

namespace dx {
namespace {

// Comparing never converts between number, text and boolean. Whole and fractional numbers are one
// kind, so 2.0 equals 2.
TEST(ValueKinds, NumberAndTextNeverEqual) {
  EXPECT_NE(Value(31), Value("31"));
  EXPECT_NE(Value(1), Value(true));
  EXPECT_EQ(Value(2.0), Value(2));
  EXPECT_EQ(Value(), Value(nullptr));
}

// `a` and both holders refer to one list, so an element added through one is seen through the
// others. A separate list with the same elements is still unequal.
TEST(ValueKinds, ListsShareAndCompareByIdentity) {
  List a = makeList({1, 2});
  Value holder1(a), holder2(a);
  holder1.list().push_back(3);
  EXPECT_EQ(holder2.list().size(), 3u);
  EXPECT_EQ(holder1, holder2);
  EXPECT_NE(Value(a), Value(makeList({1, 2, 3})));
}

// A group and an actor type are different kinds that match by id; both orders are checked because
// the comparison has to be symmetric.
TEST(ValueKinds, GroupEqualsTypeOfSameId) {
  ActorType t;
  t.id = 31;
  EXPECT_EQ(Value(Group{31}), Value(&t));
  EXPECT_EQ(Value(&t), Value(Group{31}));
  EXPECT_NE(Value(Group{30}), Value(&t));
}

// These accessors do not convert: the text "true" is no boolean here, although isTrue accepts it.
// actor() on null is the exception and gives an empty reference.
TEST(ValueKinds, StrictAccessorsThrowOnOtherKinds) {
  EXPECT_THROW(Value("true").boolean(), ValueKindError);
  EXPECT_THROW(Value().number(), ValueKindError);
  EXPECT_TRUE(Value().actor().isNull());
}

TEST(ValueTruth, TheThreeTests) {
  struct Case {
    Value v;
    // `counts` is for isTrue, which accepts the boolean true and the text "true". The strict tests
    // accept booleans only, so null is neither true nor false to them. `nonZero` goes by the
    // number: "2" passes, but "true" does not.
    bool counts, strictTrue, strictFalse, nonZero;
  };
  const Case cases[] = {
      {true, true, true, false, true},       {false, false, false, true, false},    {"true", true, false, false, false},
      {"false", false, false, false, false}, {Value(), false, false, false, false}, {1, false, false, false, true},
      {0, false, false, false, false},       {"2", false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.v));
    EXPECT_EQ(isTrue(c.v), c.counts);
    EXPECT_EQ(isStrictTrue(c.v), c.strictTrue);
    EXPECT_EQ(isStrictFalse(c.v), c.strictFalse);
    EXPECT_EQ(isNonZero(c.v), c.nonZero);
  }
}

TEST(ValueNumbers, AsNumberParsesLikeParseFloat) {
  struct Case {
    const char* text;
    double expected;
  };
  // The longest leading part that reads as a decimal number counts and the rest is ignored. "1e"
  // gives 1 because the exponent has no digits, and "0x10" gives 0 because reading stops at the x.
  // With no such part, the result is NaN.
  const Case cases[] = {{"06", 6},     {"  -2.5x", -2.5}, {"+5", 5},   {".5", 0.5},
                        {"1e3", 1000}, {"1e", 1},         {"0x10", 0}, {"06abc", 6}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(asNumber(c.text), c.expected) << c.text;
  EXPECT_TRUE(std::isnan(asNumber("Tutorial")));
  EXPECT_TRUE(std::isnan(asNumber("")));
  EXPECT_EQ(asNumber(Value()), 0);
  EXPECT_EQ(asNumber(true), 1);
}

// A list gives 0 rather than NaN, so the trace line is the only sign that the conversion did not
// work.
TEST(ValueNumbers, OtherKindsTraceAndGiveZero) {
  std::vector<std::string> lines;
  EXPECT_EQ(asNumber(makeList({1}), [&](const std::string& l) { lines.push_back(l); }), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[1] is not a number!");
}

// Numbers from outside become ints truncated, with NaN and infinities falling back and the
// ends of the range clamped; only the values that do not fit leave a trace.
TEST(ValueNumbers, CheckedIntTruncatesFallsBackAndClamps) {
  struct Case {
    double d;
    int expected;
    bool traced;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Truncation comes before the range check: -2147483648.9 becomes the smallest int and fits, so
  // it is not traced, while 2147483648.0 is one too many and is. NaN takes the fallback of 7
  // silently, unlike the infinities. The smallest int is written as a subtraction because
  // 2147483648 is not an int literal.
  const Case cases[] = {
      {2.9, 2, false},
      {-2.9, -2, false},
      {2147483647.9, 2147483647, false},
      {-2147483648.9, -2147483647 - 1, false},
      {2147483648.0, 2147483647, true},
      {1e308, 2147483647, true},
      {-1e308, -2147483647 - 1, true},
      {std::nan(""), 7, false},
      {inf, 7, true},
      {-inf, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    std::vector<std::string> lines;
    EXPECT_EQ(checkedInt(c.d, 7, [&](const std::string& l) { lines.push_back(l); }), c.expected);
    EXPECT_EQ(lines.size(), c.traced ? 1u : 0u);
  }
}

TEST(ValueNumbers, TextFormOfNumbers) {
  struct Case {
    double d;
    const char* text;
  };
  // Negative zero loses its sign, where "%.15g" would print "-0"; that is why it is checked here
  // and not in the loop below.
  const Case cases[] = {{59, "59"},  {-500, "-500"}, {50000000, "50000000"}, {0.5, "0.5"}, {1e10, "10000000000"},
                        {-0.0, "0"}, {2.25, "2.25"}};
  for (const Case& c : cases) EXPECT_EQ(numberToText(c.d), c.text);
  // Whole numbers take a shorter road; they print as "%.15g" does, on both sides of 15 digits.
  for (double d : {1.0, -1.0, 7.0, 150000.0, 2147483648.0, -9007199254740991.0, 999999999999999.0, -999999999999999.0,
                   1e15, -1e15, 1234567890123456.0, 1e21, 123456789012345.5}) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.15g", d);
    EXPECT_EQ(numberToText(d), expected) << d;
  }
  EXPECT_EQ(toText(true), "true");
  EXPECT_EQ(toText(Value()), "null");
  EXPECT_EQ(toText(Group{4}), "4");
}

TEST(ValueText, Helpers) {
  EXPECT_EQ(trim("  a b "), "a b");
  EXPECT_EQ(toUpper("Zed9"), "ZED9");
  EXPECT_EQ(replaceAll("a@b@", "@", "\n"), "a\nb\n");
  EXPECT_EQ(split("Fire;88,67", ';').size(), 2u);
  EXPECT_EQ(twoDigits(1), "01");
  EXPECT_EQ(charFromCharCode(65), "A");
  // Codes 13 and 130 yield no character at all, not a control character or a raw byte.
  EXPECT_EQ(charFromCharCode(13), "");
  EXPECT_EQ(charFromCharCode(130), "");
  EXPECT_EQ(roundHalfUp(100.5), 101);
  // Halves go towards positive infinity, not away from zero, so -2.5 becomes -2.
  EXPECT_EQ(roundHalfUp(-2.5), -2);
  EXPECT_EQ(parseIntOr0("abc"), 0);
  EXPECT_EQ(parseIntOr0("88"), 88);
}

}  // namespace
}  // namespace dx
