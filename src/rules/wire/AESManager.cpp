/*
 * Turns text into Base64 of AES blocks and back. Encrypt reduces the text to ASCII, enciphers it
 * and encodes the result; Decrypt runs the steps backwards and gives nothing as soon as one fails.
 * Both directions share one cipher routine, and the key's length is checked once, in the
 * constructor.
 */
#include "rules/wire/AESManager.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace brisquel::rules {
namespace {

constexpr size_t kBlockSize = 16;
enum Direction { kDecipher = 0, kEncipher = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

std::string ToAscii(std::string_view utf8) {
  constexpr unsigned char kFirstContinuationByte = 0x80, kFirstLeadByte = 0xC0;
  std::string ascii;
  for (unsigned char byte : utf8) {
    if (byte < kFirstContinuationByte) ascii += static_cast<char>(byte);
    // A lead byte stands for its whole character and continuation bytes are dropped, so the two
    // bytes C3 A9 give a single "?".
    if (byte >= kFirstLeadByte) ascii += '?';
  }
  return ascii;
}

std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view input) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding lengthens the text by at most one block, so this room is enough; the real length is
  // set at the end.
  std::string output(input.size() + kBlockSize, '\0');
  int body = 0, tail = 0;
  // The steps stop at the first failure. On deciphering, the final step also checks the padding,
  // which is how a wrong key usually shows.
  const bool done =
      EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, Bytes(key), nullptr, direction) &&
      EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail);
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  std::string text(EVP_ENCODE_LENGTH(bytes.size()), '\0');
  // The buffer is larger than needed, and EVP_EncodeBlock ends with a NUL that its returned length
  // leaves out.
  text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> BlocksFromBase64(std::string_view text) {
  std::string bytes(EVP_DECODE_LENGTH(text.size()), '\0');
  const int length = EVP_DecodeBlock(Writable(bytes), Bytes(text), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  // OpenSSL turns the "=" padding into bytes too; they lie past the last whole block.
  bytes.resize(length - length % kBlockSize);
  // Encoding again rejects text that OpenSSL tolerates, such as surrounding spaces, and lengths
  // that are not whole blocks.
  if (ToBase64(bytes) != text) return std::nullopt;
  return bytes;
}

}  // namespace

AESManager::AESManager(std::string key) : _key(std::move(key)) {
  if (_key.size() != kKeyLength) throw std::invalid_argument("the cipher key must have 16 characters");
}

std::string AESManager::Encrypt(std::string_view text) const {
  return ToBase64(RunCipher(kEncipher, _key, ToAscii(text)).value());
}

std::optional<std::string> AESManager::Decrypt(std::string_view base64) const {
  const auto blocks = BlocksFromBase64(base64);
  return blocks ? RunCipher(kDecipher, _key, *blocks) : std::nullopt;
}

}  // namespace brisquel::rules
