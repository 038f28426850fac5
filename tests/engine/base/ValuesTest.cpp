/*
 * Pins down the edges of the JSON, number and date helpers: what they accept, what throws and what
 * comes back empty.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace brisquel {
namespace {

TEST(Json, KeepsOrderReadsNumbersAsTextAndNeverChangesACopy) {
  Json table = Json::Parse(R"({"b":{"stars":"2"},"a":{"stars":3}})");
  const Json row = table["b"];
  // `row` was taken before this change and must still read 2.
  table.Set({"b", "stars"}, "5");
  table.Set("c", table["a"]);

  EXPECT_EQ(row["stars"].Int(), 2);
  EXPECT_EQ(table["a"]["stars"].Text(), "3");
  EXPECT_EQ(table.Dump(), R"({"b":{"stars":"5"},"a":{"stars":3},"c":{"stars":3}})");
}

TEST(Json, WhatIsMissingOrMalformedThrows) {
  const Json list = Json::Parse("[1]");
  EXPECT_THROW(list.At(1), Error);
  EXPECT_THROW(list["a"], Error);
  EXPECT_THROW(list.Int(), Error);
  EXPECT_FALSE(Json::TryParse(""));
  // Brackets nested 100000 deep must be refused, not followed until the stack runs out.
  EXPECT_FALSE(Json::TryParse(std::string(100000, '[') + std::string(100000, ']')));
}

TEST(Strings, OnlyWholeTextsInRangeAreNumbers) {
  EXPECT_EQ(TryParseInt(" -12 "), -12);
  EXPECT_EQ(TryParseFloat("1.5"), 1.5f);
  // The last text is a whole number but too large for a 32-bit int.
  for (const char* text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(TryParseInt(text)) << text;
  EXPECT_FALSE(TryParseFloat("nan"));
}

TEST(Dates, HaveOneUtcForm) {
  EXPECT_EQ(FormatDate(FromUnixSeconds(1'800'000'001)), "2027-01-15 08:00:01");
  EXPECT_EQ(ParseDate("2027-01-15 08:00:01"), FromUnixSeconds(1'800'000'001));
  EXPECT_FALSE(TryParseDate(""));
}

}  // namespace
}  // namespace brisquel
