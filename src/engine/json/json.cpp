/*
 * Looks up, converts and writes JSON. A JsonIn cursor refers to its value and its parent cursor;
 * accessors convert between kinds where they can, and Fail names the place by walking up the
 * parents. JsonWriter appends to one string, with a single flag that says whether a comma is due.
 * The unknown-key watches form a stack for each thread, so they must be destroyed in the reverse
 * order of their making.
 */
#include "engine/json/json.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace bw {
namespace {

// Each thread watches its own reading: a check off the main thread reports nothing to the game's watch, nor it to
// the check's.
thread_local UnknownKeyWatch* watch = nullptr;

// A linear search: among keys that differ only in letter case, the first in the object's order
// wins.
const Json::Member* FindMember(const Json& value, std::string_view key) {
  const auto* members = value.If<Json::Object>();
  if (!members) return nullptr;
  const auto found = std::ranges::find_if(*members, [&](const auto& m) { return EqualsIgnoreCase(m.Key, key); });
  return found == members->end() ? nullptr : &*found;
}

// How many bytes the well-formed UTF-8 sequence at the front of `text` has; 0 when there is none.
size_t SequenceLength(std::string_view text) {
  // A position past the end reads as 0, which no check below accepts, so a truncated sequence
  // gives 0.
  const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(0);
  const size_t length = lead < 0xc2 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf5 ? 4 : 0;
  // The second byte has a narrower range after some leads. This refuses overlong forms (E0 80),
  // surrogates (ED A0) and code points above U+10FFFF (F4 90).
  const unsigned lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
  const unsigned highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
  if (byte(1) < lowest || byte(1) > highest) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

const Json* Json::Find(std::string_view key) const {
  const Member* member = FindMember(*this, key);
  return member ? &member->Value : nullptr;
}

std::string Json::Dump() const {
  JsonWriter out;
  out.Tree(*this);
  return out.Take();
}

bool JsonIn::Bool() const {
  if (const auto* value = _value.If<bool>()) return *value;
  if (const auto* value = _value.If<int64_t>()) return *value != 0;
  // Only the two words count: the number 1 is true, but the string "1" fails.
  if (const auto* text = _value.If<std::string>()) {
    if (EqualsIgnoreCase(*text, "true")) return true;
    if (EqualsIgnoreCase(*text, "false")) return false;
  }
  Fail("expected true or false");
}

int64_t JsonIn::Integer() const {
  if (const auto* value = _value.If<int64_t>()) return *value;
  // 3.0 gives 3, while 3.5 fails. NaN fails the comparison with its truncation and infinity the
  // bound, which also keeps the cast defined.
  if (const auto* value = _value.If<double>(); value && *value == std::trunc(*value) && std::abs(*value) < 0x1p63) {
    return static_cast<int64_t>(*value);
  }
  if (const auto* text = _value.If<std::string>()) {
    if (const auto value = ParseNumber<int64_t>(*text)) return *value;
  }
  Fail("expected a whole number");
}

double JsonIn::Number() const {
  if (const auto* value = _value.If<double>()) return *value;
  if (const auto* value = _value.If<int64_t>()) return static_cast<double>(*value);
  if (const auto* text = _value.If<std::string>()) {
    if (const auto value = ParseNumber<double>(*text)) return *value;
  }
  Fail("expected a number");
}

std::string JsonIn::String() const {
  if (const auto* text = _value.If<std::string>()) return *text;
  if (_value.If<Json::Array>() || _value.If<Json::Object>()) Fail("expected a string");
  // Numbers and booleans become their JSON text, so 5 reads as "5" and 2.0 as "2.0"; null reads as
  // empty.
  return IsNull() ? "" : _value.Dump();
}

std::vector<JsonIn> JsonIn::Elements() const {
  const auto* array = _value.If<Json::Array>();
  if (!array) Fail("expected an array");
  std::vector<JsonIn> elements;
  elements.reserve(array->size());
  for (int index = 0; const Json& element : *array) elements.push_back({element, *this, "", index++});
  return elements;
}

std::vector<JsonIn> JsonIn::Members() const {
  const auto* object = _value.If<Json::Object>();
  if (!object) Fail("expected an object");
  std::vector<JsonIn> members;
  members.reserve(object->size());
  // The index -1 marks a member, which Where prints by its key and not as a position.
  for (const auto& [key, value] : *object) members.push_back({value, *this, key, -1});
  return members;
}

std::optional<JsonIn> JsonIn::Find(std::string_view key) const {
  if (!_value.If<Json::Object>()) Fail("expected an object");
  const Json::Member* member = FindMember(_value, key);
  // The cursor keeps only a view of its key, so it takes the tree's own key and not the argument,
  // which may be gone sooner. Messages thus show the spelling in the file.
  return member ? std::optional(JsonIn(member->Value, *this, member->Key, -1)) : std::nullopt;
}

JsonIn JsonIn::At(std::string_view key) const {
  if (const auto member = Find(key)) return *member;
  Fail(Format("the key \"{0}\" is missing", key));
}

std::string JsonIn::Where() const {
  if (!_parent) return std::string(_key);
  // Only the root has no parent, so ": " follows the file name alone. "shop" becomes "shop:
  // Chests", then "shop: Chests[2]", then "shop: Chests[2].Id".
  const std::string outer = _parent->Where() + (_parent->_parent ? "" : ": ");
  if (_index >= 0) return Format("{0}[{1}]", outer, _index);
  return Format("{0}{1}{2}", outer, _parent->_parent ? "." : "", _key);
}

void JsonIn::Fail(std::string_view problem) const { throw JsonError(Format("{0}: {1}", Where(), problem)); }

void JsonWriter::Raw(std::string_view text) {
  // Writes the comma that is due and leaves one due for the next value. In [1,2] the bracket
  // clears the flag, 1 goes out bare and sets it, and 2 gets the comma.
  if (std::exchange(_needsComma, true)) _text += ',';
  _text += text;
}

void JsonWriter::Open(char bracket) {
  Raw({&bracket, 1});
  _needsComma = false;
}

void JsonWriter::Close(char bracket) {
  // Bypasses Raw, as no comma may stand before a closing bracket; the finished container is itself
  // a value, so its next sibling needs one.
  _text += bracket;
  _needsComma = true;
}

void JsonWriter::Key(std::string_view key) {
  // The key takes the comma between members; clearing the flag below keeps one from following the
  // colon.
  String(key);
  _text += ':';
  _needsComma = false;
}

void JsonWriter::Integer(int64_t value) { Raw(fmt::format_int(value).c_str()); }

template <class Float>
void JsonWriter::Real(Float value) {
  // JSON has no literal for NaN or infinity, so they go out as strings.
  if (!std::isfinite(value)) return String(ToText(value));
  char buffer[32];
  // Gives the shortest digits that read back as the same value of this type, which is why float is
  // not widened first: 0.1f stays 0.1.
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
  Raw(digits);
  // Keeps a real apart from an integer when read again: 2.0 yields "2" and is written as 2.0,
  // while 1e+20 stays as it is.
  if (digits.find_first_of(".e") == digits.npos) _text += ".0";
}

void JsonWriter::Number(float value) { Real(value); }
void JsonWriter::Number(double value) { Real(value); }

// Broken UTF-8 is replaced, or a stray byte in one name would make the whole file unreadable.
void JsonWriter::String(std::string_view value) {
  // Only the opening quote goes through Raw, which places the comma; the rest is appended
  // directly.
  Raw("\"");
  for (size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // Adds just the backslash; the character itself follows in the branch for ASCII.
    if (c == '"' || c == '\\') _text += '\\';
    if (c < 0x20) {
      _text += fmt::format("\\u{:04x}", c);
    } else if (c < 0x80) {
      _text += value[i];
    } else if (const size_t length = SequenceLength(value.substr(i))) {
      _text += value.substr(i, length);
      // The loop's own step adds the last byte.
      i += length - 1;
    } else {
      // Uses up one byte only, so reading resumes at the next: "a", FF, "b" keeps both letters.
      _text += "\\ufffd";
    }
  }
  _text += '"';
}

void JsonWriter::Tree(const Json& value) {
  if (const auto* array = value.If<Json::Array>()) {
    BeginArray();
    for (const Json& element : *array) Tree(element);
    return EndArray();
  }
  if (const auto* object = value.If<Json::Object>()) {
    BeginObject();
    for (const Json::Member& member : *object) {
      Key(member.Key);
      Tree(member.Value);
    }
    return EndObject();
  }
  if (const auto* flag = value.If<bool>()) return Bool(*flag);
  if (const auto* whole = value.If<int64_t>()) return Integer(*whole);
  if (const auto* number = value.If<double>()) return Number(*number);
  if (const auto* text = value.If<std::string>()) return String(*text);
  Null();
}

UnknownKeyWatch::UnknownKeyWatch(std::function<void(const std::string&)> handler)
    : _handler(std::move(handler)), _outer(std::exchange(watch, this)) {}

UnknownKeyWatch::~UnknownKeyWatch() { watch = _outer; }

void UnknownKeyWatch::Report(const JsonIn& member) {
  // Only the innermost watch of this thread is told; an outer one hears again once the inner is
  // destroyed.
  if (watch) watch->_handler(member.Where());
}

}  // namespace bw
