/*
 * Adjusts letter case, strips name suffixes and computes MD5 digests as hexadecimal text.
 */
#include "shell/util/strings.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace bw::Core {
namespace {

// Every character outside ASCII becomes one question mark, however many bytes it takes.
std::string ToAscii(std::string_view text) {
  constexpr unsigned char FirstContinuationByte = 0x80;
  constexpr unsigned char FirstLeadingByte = 0xC0;
  std::string ascii;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < FirstContinuationByte) ascii += c;
    // Continuation bytes, 0x80 to 0xBF, add nothing: the two bytes C3 A9 give one question mark,
    // from C3 alone.
    if (byte >= FirstLeadingByte) ascii += '?';
  }
  return ascii;
}

}  // namespace

std::string StringExtensions::ToUpperFirstLetter(std::string_view text) {
  // The check for empty text is needed because `substr(1)` throws on an empty view.
  return text.empty() ? "" : ToUpper(text.substr(0, 1)).append(text.substr(1));
}

std::string StringExtensions::WithoutLastSuffix(std::string_view name) {
  const size_t start = name.rfind('_');
  // A name without an underscore comes back unchanged; "shop_b_b" loses both parts and gives
  // "shop".
  return start == name.npos ? std::string(name) : ReplaceAll(name, name.substr(start), "");
}

std::string MD5::Digest(std::string_view bytes) {
  constexpr size_t DigestSize = 16;
  std::array<unsigned char, DigestSize> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  // Two digits for each byte keep leading zeros, so 16 bytes give 32 digits whatever their values.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string MD5::CreateMD5(std::string_view input) { return ToUpper(Digest(ToAscii(input))); }

}  // namespace bw::Core
