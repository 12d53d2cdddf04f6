/*
 * Turns MessagePack bytes into a table of terms and languages, and back. Records carry no field
 * names, only positions: the root is the terms and then the languages, a row is its cells and then
 * its term, a language is its code and then its name. Reading goes through helpers that take nil
 * as absent or empty; writing emits the same positions, so both directions must change together.
 */
#include "state/locale/language_source.h"

#include <map>
#include <span>
#include <stdexcept>

#include <msgpack/adaptor/string.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>
#include <msgpack/unpack.hpp>

namespace bw::Core {
namespace {

using Value = msgpack::object;

// The deepest nesting that Serialize writes is four: root, map of terms, row, cells.
constexpr size_t MaxDepth = 32;
constexpr uint32_t RecordSize = 2;

// The span points into the unpacked data and is valid only as long as that data is held.
std::span<const Value> Elements(const Value& array) {
  if (array.is_nil()) return {};
  if (array.type != msgpack::type::ARRAY) throw msgpack::type_error();
  return {array.via.array.ptr, array.via.array.size};
}

// A record is an array of its members. Those it is too short for are nil, and further ones are passed over.
Value Member(const Value& record, size_t position) {
  const auto members = Elements(record);
  return position < members.size() ? members[position] : Value();
}

// Keeps nil apart from an empty text, since the two mean different things in a cell.
std::optional<std::string> Text(const Value& value) {
  if (value.is_nil()) return std::nullopt;
  return value.as<std::string>();
}

TermData ReadTerm(const Value& record) {
  TermData term{.Term = Text(Member(record, 1)).value_or("")};
  for (const Value& cell : Elements(Member(record, 0))) term.Languages.push_back(Text(cell));
  return term;
}

LanguageSource ReadSource(const Value& record) {
  const Value table = Member(record, 0);
  // An empty or nil root ends here too, because its missing first member reads as nil and not as a
  // map.
  if (table.type != msgpack::type::MAP) throw std::runtime_error("it holds no table of terms");

  LanguageSource source;
  for (const auto& [term, row] : std::span(table.via.map.ptr, table.via.map.size)) {
    source.Dictionary[term.as<std::string>()] = ReadTerm(row);
  }
  for (const Value& language : Elements(Member(record, 1))) {
    source.Languages.push_back({Text(Member(language, 0)).value_or(""), Text(Member(language, 1)).value_or("")});
  }
  return source;
}

}  // namespace

LanguageSource LanguageSource::Deserialize(std::string_view bytes) {
  // Nothing in a file has more elements than the file has bytes, so a forged length cannot claim much memory.
  const size_t most = bytes.size();
  const msgpack::unpack_limit limit(most, most, most, most, most, MaxDepth);
  try {
    // The temporary handle owns the unpacked data and lives until ReadSource has returned; by then
    // every text has been copied into strings.
    return ReadSource(msgpack::unpack(bytes.data(), bytes.size(), nullptr, nullptr, limit).get());
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string("The language file is damaged: ") + error.what());
  }
}

std::string LanguageSource::Serialize() const {
  msgpack::sbuffer buffer;
  msgpack::packer out(buffer);
  out.pack_array(RecordSize).pack_map(Dictionary.size());
  // The sorted copy makes equal tables give equal bytes, whatever the order of the hash map.
  for (const auto& [key, row] : std::map(Dictionary.begin(), Dictionary.end())) {
    out.pack(key).pack_array(RecordSize).pack_array(row.Languages.size());
    for (const auto& cell : row.Languages) cell ? out.pack(*cell) : out.pack_nil();
    out.pack(row.Term);
  }
  out.pack_array(Languages.size());
  for (const LanguageData& language : Languages) out.pack_array(RecordSize).pack(language.Code).pack(language.Name);
  return {buffer.data(), buffer.size()};
}

}  // namespace bw::Core
