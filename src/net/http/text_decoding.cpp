/*
 * DecodeText settles the charset, from a leading byte-order mark if there is one and else from its
 * argument. It copies UTF-8 as it is and hands the rest to Convert, which runs the whole input
 * through iconv in one call. CharsetOf can supply that argument; its result is a view into the
 * header, which must outlive it.
 */
#include "net/http/text_decoding.h"

#include <fmt/format.h>
#include <iconv.h>

#include <stdexcept>

namespace bw::Core {
namespace {

using namespace std::string_view_literals;

// Marks with zero bytes need the sv suffix: a view made from a plain literal stops at the first
// zero, so the mark of UTF-32BE would be empty and match any text.
struct ByteOrderMark {
  std::string_view Bytes;
  std::string_view Charset;
};

// The longer mark of UTF-32LE begins like that of UTF-16LE, so it is tried first.
constexpr ByteOrderMark ByteOrderMarks[] = {
    {"\xEF\xBB\xBF", "utf-8"}, {"\xFF\xFE\0\0"sv, "utf-32le"}, {"\0\0\xFE\xFF"sv, "utf-32be"},
    {"\xFF\xFE", "utf-16le"},  {"\xFE\xFF", "utf-16be"},
};

constexpr std::size_t MostUtf8BytesPerByte = 3;

std::string Convert(std::string bytes, const std::string& charset) {
  const iconv_t converter = iconv_open("utf-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(fmt::format("Unknown charset {}", charset));
  std::string text(bytes.size() * MostUtf8BytesPerByte, '\0');
  char* in = bytes.data();
  char* out = text.data();
  std::size_t inLeft = bytes.size();
  std::size_t outLeft = text.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  // iconv stops before bytes that it cannot convert, so a rest here means failure.
  if (inLeft > 0) throw std::runtime_error(fmt::format("The text is not valid {}", charset));
  text.resize(text.size() - outLeft);
  return text;
}

}  // namespace

std::string DecodeText(std::string_view bytes, std::string_view charset) {
  for (const ByteOrderMark& mark : ByteOrderMarks) {
    if (!bytes.starts_with(mark.Bytes)) continue;
    bytes.remove_prefix(mark.Bytes.size());
    charset = mark.Charset;
    break;
  }
  if (charset.empty() || charset == "utf-8" || charset == "UTF-8") return std::string(bytes);
  return Convert(std::string(bytes), std::string(charset));
}

std::string_view CharsetOf(std::string_view contentType) {
  constexpr std::string_view key = "charset=";
  const std::size_t at = contentType.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view charset = contentType.substr(at + key.size());
  if (charset.starts_with('"')) charset.remove_prefix(1);
  return charset.substr(0, charset.find_first_of("\"; "));
}

}  // namespace bw::Core
