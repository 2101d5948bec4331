#include "app/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dx {
namespace {

TEST(SnapshotValueTest, PlainDataAsItselfAndEverythingElseAsText) {
  using J = nlohmann::ordered_json;
  struct Case {
    Value value;
    J expected;
  };
  const Case cases[] = {
      {Value(), J()},
      {Value(true), J(true)},
      {Value(88), J(88)},
      {Value(-3.5), J(-3.5)},
      {Value(std::nan("")), J("nan")},
      {Value(INFINITY), J("inf")},
      {Value(-INFINITY), J("-inf")},
      {Value("01"), J("01")},
      {Value(makeList({1, "a", makeList({false})})), J::parse(R"([1, "a", [false]])")},
      {Value(Group{3}), J("3")},
  };
  for (const Case& c : cases) EXPECT_EQ(snapshotValue(c.value), c.expected) << c.expected.dump();
  // Whole numbers stay integers in the file ("Fire": [88], not 88.0).
  EXPECT_EQ(snapshotValue(Value(88)).dump(), "88");
}

TEST(SnapshotValueTest, AListHoldingItselfStops) {
  List self = makeList({1});
  self->push_back(Value(self));
  auto j = snapshotValue(Value(self));
  int depth = 0;
  const nlohmann::ordered_json* at = &j;
  while (at->is_array()) {
    at = &(*at)[1];
    ++depth;
  }
  EXPECT_LT(depth, 100);
  EXPECT_TRUE(at->is_string());
  self->clear();  // break the cycle so the list is freed
}

}  // namespace
}  // namespace dx
