/*
 * Holds the parts of reading records that need no template: splitting a member list's text into
 * names, matching keys to members, and reading enums, tags and numbers as written. It also keeps
 * the chain of living watches, which hear of numbers and of problems through
 * `NumberWatch::Report`. Errors in a member list throw `std::logic_error`, while errors in the
 * JSON go through `Fail`.
 */
#include "engine/json/serialize.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"

namespace bw::detail {

std::string_view NextMemberName(std::string_view& list) {
  size_t end = 0;
  // Only a comma outside parentheses ends a name: "Id, Key("a", B)" gives "Id" first, then the
  // whole of "Key("a", B)".
  for (int depth = 0; end < list.size() && (depth > 0 || list[end] != ','); ++end) {
    depth += (list[end] == '(') - (list[end] == ')');
  }
  const std::string_view name = list.substr(0, end);
  list.remove_prefix(std::min(end + 1, list.size()));
  return name.substr(name.starts_with(' '));
}

void CheckPlainMemberName(std::string_view name) {
  const auto isLetter = [](char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const bool plain = !name.empty() && isLetter(name[0]) &&
                     std::ranges::all_of(name, [&](char c) { return isLetter(c) || isDigit(c); });
  if (!plain)
    throw std::logic_error(
        Format("\"{0}\" is no member's name: give a converter with a comma in it a name of its own", name));
}

void CheckMemberListEnd(std::string_view rest) {
  if (!rest.empty()) throw std::logic_error(Format("\"{0}\" is left over from a member list", rest));
}

const JsonIn* MemberReader::Take(std::string_view name) {
  const JsonIn* found = nullptr;
  for (size_t i = 0; i < _members.size(); ++i) {
    const std::string_view key = _members[i].Key();
    if (!EqualsIgnoreCase(key, name)) continue;
    // Every spelling that matches counts as taken, so none is reported as unknown, even if its
    // value is not used.
    _taken[i] = true;
    // The first match stands until an exact one replaces it, and a later exact one replaces that:
    // for `Id`, the keys "id", "Id", "Id" give the third.
    if (!found || key == name) found = &_members[i];
  }
  return found;
}

void MemberReader::ReportUnknownKeys() const {
  for (size_t i = 0; i < _members.size(); ++i) {
    if (!_taken[i]) UnknownKeyWatch::Report(_members[i]);
  }
}

int ReadEnumValue(const JsonIn& in, const EnumTable& table, std::string_view typeName) {
  constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
  const Json& written = in.Value();
  const auto* text = written.If<std::string>();
  if (text || (!written.If<int64_t>() && !written.If<double>())) {
    const std::string name = in.String();
    if (const auto value = table.ValueNamed(name)) {
      // A name never reaches `ReadNumber`, which would tell the watch, so it is told here.
      ReportNumber(in, {lowest, highest, NumberWatch::Kind::Enum});
      return *value;
    }
    // Text such as "2.0" that names no member falls through to be read as a number; other text
    // fails.
    if (!text || !ParseNumber<double>(name)) in.Fail(Format("\"{0}\" is no {1}", name, typeName));
  }
  // 2.0, 2e0 or "2.0" is 2; a number past an int's range reads as its nearest end in the game's own records.
  return ReadNumber<int>(in, lowest, highest, NumberWatch::Kind::Enum);
}

std::optional<int> ReadTagNumber(const JsonIn& tag) {
  const Json& written = tag.Value();
  const auto* text = written.If<std::string>();
  // No number here sends `KindTable::Find` to look the tag up by name.
  if (!written.If<int64_t>() && !written.If<double>() && !(text && ParseNumber<double>(*text))) return std::nullopt;
  return ReadNumber<int>(tag, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), NumberWatch::Kind::Tag);
}

void ReportOutOfRange(const JsonIn& in, std::string_view problem) {
  Log::Warning(Format("{0}: {1}", in.Where(), problem));
  NumberWatch::Report(in, {}, problem);
}

void ReportNumber(const JsonIn& in, const NumberWatch::Range& range) { NumberWatch::Report(in, range, {}); }

WrittenNumber ReadWrittenNumber(const JsonIn& in, bool wantWhole) {
  const Json& value = in.Value();
  if (const auto* whole = value.If<int64_t>()) return {.Whole = true, .Integer = *whole};
  std::optional<double> real;
  if (const auto* number = value.If<double>()) {
    real = *number;
  } else if (const auto* text = value.If<std::string>()) {
    // Whole text is tried as an integer first, since a double would lose digits past 2^53:
    // "9007199254740993" would end in 2.
    if (const auto whole = ParseNumber<int64_t>(*text)) return {.Whole = true, .Integer = *whole};
    real = ParseNumber<double>(*text);
  }
  // A NaN is no whole number, nor near one.
  if (!real || (wantWhole && std::isnan(*real))) in.Fail(wantWhole ? "expected a whole number" : "expected a number");
  // 2.0 and "2e0" become whole here. The bound keeps the cast defined and leaves infinity, which
  // equals its own truncation, as a real.
  if (*real == std::trunc(*real) && std::abs(*real) < 0x1p63)
    return {.Whole = true, .Integer = static_cast<int64_t>(*real), .Real = *real};
  return {.Real = *real};
}

}  // namespace bw::detail

namespace bw {
namespace {

// The innermost watch of this thread; each links to the one outside it through `_outer`.
thread_local NumberWatch* numberWatch = nullptr;

}  // namespace

// The new watch becomes the head and keeps the old one, which its destructor puts back. Watches
// must therefore end in the reverse order of their making, on the same thread.
NumberWatch::NumberWatch(Handler handler) : _handler(std::move(handler)), _outer(std::exchange(numberWatch, this)) {}

NumberWatch::~NumberWatch() { numberWatch = _outer; }

std::string NumberWatch::Line(const JsonIn& in, const Range& range) {
  return Format("{0} {1} {2} {3}", in.Where(), range.Lowest, range.Highest, ToLower(EnumName(range.Of)));
}

void NumberWatch::Report(const JsonIn& in, const Range& range, std::string_view problem) {
  for (NumberWatch* watch = numberWatch; watch; watch = watch->_outer) watch->_handler(in, range, problem);
}

}  // namespace bw
