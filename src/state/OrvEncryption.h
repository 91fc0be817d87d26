#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace state {

// The byte substitution every config resource is stored under. The two tables are part of
// the resource format: the game and the resource tool must use the very same ones, so they
// are literal data and must never be regenerated once resources have shipped.
class OrvEncryption {
 public:
  static const std::array<std::uint8_t, 256> encryTab;
  static const std::array<std::uint8_t, 256> decryTab;

  static std::vector<std::uint8_t> SimpleEncryptBytes(const std::vector<std::uint8_t>& chArray);
  static std::vector<std::uint8_t> SimpleDecryptBytes(const std::vector<std::uint8_t>& chArray);

  // Per 16-bit character: only its low 8 bits index the table; the output character is the
  // table byte (0 to 255).
  static std::u16string SimpleEncrypt(const std::u16string& iInput);
  static std::u16string SimpleDecrypt(const std::u16string& iInput);

  // MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
  static std::string Md5Sum(const std::string& strToEncrypt);
};

}  // namespace state
