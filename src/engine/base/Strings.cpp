/*
 * Reads numbers from text, and cuts, joins and recases it. The number readers share one template,
 * which gives nothing on failure; the throwing ones wrap it. Trim and Words return views rather
 * than copies, so the caller's text must outlive their results.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/base/Error.h"

namespace brisquel {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  // from_chars skips no blanks itself. It also takes no leading plus sign, so "+5" is no number
  // here.
  text = Trim(text);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12x" stops at the x and fails. The last test refuses "inf"
  // and "nan", which from_chars accepts for a float.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Number>
Number Parse(std::string_view text) {
  if (const auto value = TryParse<Number>(text)) return *value;
  throw Error("\"{}\" is not a number", text);
}

std::string MapLetters(std::string_view text, int (*map)(int)) {
  std::string mapped(text);
  // The C functions are undefined for negative values other than EOF, which a plain char above 127
  // may be, hence the cast.
  for (char& letter : mapped) letter = static_cast<char>(map(static_cast<unsigned char>(letter)));
  return mapped;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
  return TryParse<float>(text);
}
int ParseInt(std::string_view text) {
  return Parse<int>(text);
}
int64_t ParseLong(std::string_view text) {
  return Parse<int64_t>(text);
}
float ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  // Text of blanks alone must stop here, as substr throws when it starts at npos.
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  return MapLetters(text, std::tolower);
}
std::string ToUpper(std::string_view text) {
  return MapLetters(text, std::toupper);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it skips the loop and the text stays one
  // piece. With ",", the text "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    // For the last word find_first_of gives npos, and substr then takes all that is left.
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

bool IsPlainName(std::string_view text) {
  const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '-'; };
  return !text.empty() && std::ranges::all_of(text, isPlain);
}

}  // namespace brisquel
