// A failed comparison of values must say which values they were, kind included: the bytes of
// the object tell a reader nothing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/content/resources.h"
#include "platform/script/region.h"
#include "platform/script/value.h"

namespace dx {
namespace {

// PrintToString gives the text that a failed EXPECT_EQ would print, so the output can be checked
// without a failing test.
TEST(ValuePrinting, AFailedComparisonShowsEachValueByItsKind) {
  // The values below hold the addresses of `hero` and `click`, so both have to outlive the table.
  ActorType hero;
  hero.id = 1030;
  hero.name = "Hero";
  Sound click;
  click.id = 1151;
  click.name = "menu click";
  struct Case {
    const char* what;
    Value value;
    const char* shown;
  };
  // The quotes tell the text "3" from the number 3, and types and sounds show both id and name
  // because a name alone need not be unique.
  const Case cases[] = {
      {"null", Value(), "null"},
      {"a boolean", Value(true), "true"},
      {"a whole number", Value(3), "3"},
      {"a fraction", Value(0.25), "0.25"},
      {"a text that reads as a number", Value("3"), "\"3\""},
      {"an empty text", Value(""), "\"\""},
      {"a list inside a list", Value(makeList({1, "a", makeList({false})})), "[1, \"a\", [false]]"},
      {"an actor type", Value(&hero), "actor type 1030 \"Hero\""},
      {"a group", Value(Group{4}), "group 4"},
      {"a region", Value(std::make_shared<Region>(2, "Goal", 0, 0, 8, 8)), "[Region 2 \"Goal\"]"},
      {"a sound", Value(&click), "sound 1151 \"menu click\""},
      {"no actor", Value(ActorRef()), "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(::testing::PrintToString(c.value), c.shown);
  }
}

// The braces around the vector come from GoogleTest, which prints each element by the same rules
// as a single value. A bare empty ActorRef says "[no actor]", whereas wrapped in a Value it prints
// as null.
TEST(ValuePrinting, ValuesInsideContainersAndBareHandlesPrintTheSameWay) {
  EXPECT_EQ(::testing::PrintToString(ValueVector{Value(50), Value("50")}), "{ 50, \"50\" }");
  EXPECT_EQ(::testing::PrintToString(Group{7}), "group 7");
  EXPECT_EQ(::testing::PrintToString(ActorRef()), "[no actor]");
}

}  // namespace
}  // namespace dx
