/*
 * Runs a table of addresses through isWebAddress, which must accept http and https with a host in
 * either letter case and refuse other schemes, missing hosts, blanks, control characters and
 * overlong input.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_system.h"

namespace dx {
namespace {

TEST(SdlWebAddress, OnlyWellFormedHttpAndHttpsAddressesAreOpened) {
  // The explicit length of 21 keeps the NUL as the last byte after the 20 characters before it;
  // built from a plain literal, the string would stop short of it and be a valid address.
  const std::pair<std::string, bool> cases[] = {
      {"https://example.org/vote", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c&d=e#f", true},
      {"", false},
      {"https://", false},
      {"http:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"ftp://example.org", false},
      {"https://example.org/a b", false},  // a blank would split the opener's argument
      {"https://example.org/\n--help", false},
      {std::string("https://example.org/\0x", 21), false},
      {"-https://example.org", false},
      {"https://" + std::string(3000, 'a'), false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(isWebAddress(url), ok) << url;
}

}  // namespace
}  // namespace dx
