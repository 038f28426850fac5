#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

// Numbers are read without locale. Blanks around them are allowed; anything else, or overflow, is no number.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// These throw when the text is no number.
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The pieces between blanks.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Only letters, digits, "_" and "-": safe as a file name and in an address.
bool IsPlainName(std::string_view text);

}  // namespace brisquel
