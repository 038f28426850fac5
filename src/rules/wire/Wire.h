#pragma once

#include <string>
#include <string_view>
#include <vector>

// The form of requests and replies, as both ends of the server link know it.
namespace brisquel::rules {

inline constexpr char kFieldSeparator[] = "#@#";
// Parts the enciphered token from a message that travels in clear, to keep its letters outside ASCII.
inline constexpr char kFreeTextSeparator[] = "%#%";
// Names a request, the same for each resend, so that a change whose reply was lost is not applied twice. The URL
// holds the payload and nothing else.
inline constexpr char kRequestIdHeader[] = "Request-Id";

// Part 1 of a reply whose status is 400 or more.
namespace error_code {
inline constexpr char kMalformed[] = "001";
inline constexpr char kRefused[] = "002";
inline constexpr char kTokenExpired[] = "003";
inline constexpr char kMaintenance[] = "004";
inline constexpr char kSignInFailed[] = "005";
inline constexpr char kServerFault[] = "006";
}  // namespace error_code

// True for the codes that the game treats alike: it calls the failure callback, or shows the generic alert.
bool IsGenericError(std::string_view code);

// Keeps empty fields, trailing ones too.
std::vector<std::string> SplitFields(std::string_view text, std::string_view separator = kFieldSeparator);
std::string JoinFields(const std::vector<std::string>& fields);

}  // namespace brisquel::rules
