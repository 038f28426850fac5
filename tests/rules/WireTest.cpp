/*
 * Checks how fields are split and joined, and compares the cipher with a separate openssl run:
 * both must produce the same base64 text, and Decrypt must read what openssl wrote. The remaining
 * tests cover non-ASCII characters, damaged input and a key of the wrong length.
 */
#include <cstdio>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "rules/wire/AESManager.h"
#include "rules/wire/Wire.h"

namespace brisquel::rules {
namespace {

constexpr char kKey[] = "0123456789abcdef";
// The same sixteen bytes as kKey, because openssl takes its key in hex: '0' is 30 and 'a' is 61.
constexpr char kKeyInHex[] = "30313233343536373839616263646566";

std::string EncryptWithOpensslCommand(const std::string& text) {
  FILE* output =
      popen(fmt::format("printf %s '{}' | openssl enc -aes-128-ecb -K {} -a -A", text, kKeyInHex).c_str(), "r");
  // Holds the longest reply: 200 bytes are padded to 208, which base64 turns into 280 characters.
  std::string result(1024, '\0');
  result.resize(fread(result.data(), 1, result.size(), output));
  pclose(output);
  return result;
}

TEST(Wire, SplitKeepsEmptyFields) {
  EXPECT_THAT(SplitFields("a#@##@#b#@#"), testing::ElementsAre("a", "", "b", ""));
  EXPECT_THAT(SplitFields(""), testing::ElementsAre(""));
  EXPECT_EQ(JoinFields({"a", "", "b", ""}), "a#@##@#b#@#");
}

TEST(AESManager, AgreesWithTheOpensslCommand) {
  const AESManager cipher(kKey);
  // Sixteen bytes fill one block exactly, so padding adds a whole second block.
  for (const auto& text : {std::string(), std::string("token#@#1#@#D0"), std::string(16, 'x'), std::string(40, 'y'),
                           std::string(200, 'z')}) {
    const std::string expected = EncryptWithOpensslCommand(text);
    EXPECT_EQ(cipher.Encrypt(text), expected);
    EXPECT_EQ(cipher.Decrypt(expected), text);
  }
}

TEST(AESManager, EachCharacterOutsideAsciiBecomesOneQuestionMark) {
  const AESManager cipher(kKey);
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("René €5")), "Ren? ?5");
}

TEST(AESManager, RefusesWhatItDidNotMake) {
  const AESManager cipher(kKey);
  const std::string good = cipher.Encrypt("a text of more than one block");
  // Dropping four characters removes three bytes, and the 29 that remain are not whole blocks.
  const std::string cases[] = {
      "", "!", "====", "AAAA", good.substr(4), good + "AAAA", AESManager("fedcba9876543210").Encrypt("text")};
  for (const auto& text : cases) EXPECT_EQ(cipher.Decrypt(text), std::nullopt) << text;
  EXPECT_THROW(AESManager("short"), std::invalid_argument);
}

}  // namespace
}  // namespace brisquel::rules
