/*
 * Checks with a table how AddressGroup turns an address into the text of its group.
 */
#include <gmock/gmock.h>

#include "server/http/AddressGroup.h"

namespace brisquel::server {
namespace {

TEST(AddressGroup, AnIpv6AddressStandsForItsSlash64) {
  // The first four groups remain, in lower case and without leading zeros or zone; an IPv4-mapped
  // address becomes plain IPv4.
  const std::pair<const char*, const char*> kGroups[] = {
      {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
      {"2001:db8:1:2::ffff", "2001:db8:1:2::/64"},
      {"2001:0DB8:0001:0002:0000:0000:0000:0001", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"fe80::3%lo", "fe80::/64"},
      {"fe80::1:2%eth0", "fe80::/64"},
      {"::ffff:192.0.2.7", "192.0.2.7"},
      {"192.0.2.7", "192.0.2.7"},
      {"", ""},
  };
  for (const auto& [address, group] : kGroups) EXPECT_EQ(AddressGroup(address), group) << address;
}

}  // namespace
}  // namespace brisquel::server
