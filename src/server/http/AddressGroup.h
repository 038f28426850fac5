#pragma once

#include <string>
#include <string_view>

namespace brisquel::server {

// What the per-address limits count as one address. One home or phone is given a whole IPv6 /64 and may use any
// address in it, so an IPv6 address stands for its /64; an IPv4 address, also one mapped into IPv6, for itself.
std::string AddressGroup(std::string_view address);

}  // namespace brisquel::server
