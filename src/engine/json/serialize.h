// Records to and from JSON. Include it in source files only: it is heavy, and needs every member's type complete.
//
// Reading ignores letter case and unknown keys, and merges: absent keys keep their values, an object that exists is
// filled in place, a list is appended to, a map's entries are replaced. `null` empties, unless the game wrote the text
// (`JsonIn::Writer`). Enums are written as numbers and read by number or name; as keys of a map they are names.
// Every number, an enum's and a map's key among them, is read by `detail::ReadNumber`.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "engine/json/record_traits.h"

namespace bw {

// While it lives, it is told (as is every other that lives) of every number that a record reads, with the range that
// its member takes, and of every value that is read otherwise than it stands (`problem`, empty when the value stands as
// written). The content check holds content to the ranges with it, and lists them.
class NumberWatch {
 public:
  // What a number stands for: any number, a whole one, an enum's member, a map's key, the keys of a map (told of once
  // for the map, even an empty one), or the tag that names the class of a record.
  BW_NESTED_ENUM(Kind, Real, Whole, Enum, Key, Map, Tag);
  struct Range {
    double Lowest = 0, Highest = 0;
    Kind Of = Kind::Real;
  };
  using Handler = std::function<void(const JsonIn& in, const Range& range, std::string_view problem)>;
  explicit NumberWatch(Handler handler);
  ~NumberWatch();
  NumberWatch(const NumberWatch&) = delete;
  NumberWatch& operator=(const NumberWatch&) = delete;

  static void Report(const JsonIn& in, const Range& range, std::string_view problem);
  // "state.json: ADState.WatchCount 0 2147483647 whole", as the listings of the check give each number.
  static std::string Line(const JsonIn& in, const Range& range);

 private:
  Handler _handler;
  NumberWatch* _outer;
};

template <class T>
void ReadValue(const JsonIn& in, T& value);
template <class T>
void WriteValue(JsonWriter& out, const T& value);

template <class T>
T ReadAs(const JsonIn& in) {
  T value{};
  ReadValue(in, value);
  return value;
}

template <class T>
void ReadJsonInto(std::string_view text, T& value, std::string_view fileName = "JSON",
                  JsonIn::Writer writer = JsonIn::Writer::Hand) {
  const Json tree = Json::Parse(text, fileName);
  ReadValue(JsonIn(tree, fileName, writer), value);
}

template <class T>
T FromJson(std::string_view text, std::string_view fileName = "JSON", JsonIn::Writer writer = JsonIn::Writer::Hand) {
  T value{};
  ReadJsonInto(text, value, fileName, writer);
  return value;
}

template <class T>
std::string ToJson(const T& value) {
  JsonWriter out;
  WriteValue(out, value);
  return out.Take();
}

namespace detail {

class MemberReader : public MemberVisitor<MemberReader> {
 public:
  explicit MemberReader(const JsonIn& in) : _record(in), _members(in.Members()), _taken(_members.size()) {}

  template <class T, Use use, class Converter>
  void Visit(const Field<T, use, Converter>& field) {
    if constexpr (use != Use::Neither) {
      [[maybe_unused]] const JsonIn* in = Take(field.Name);
      if constexpr (!std::is_void_v<Converter>) {
        if (in) {
          Converter::Read(*in, field.Value);
        } else if constexpr (requires { Converter::Absent(_record, field.Name, field.Value); }) {
          // A converter that holds the member to a rule (drawn.h) holds a member left out to it too.
          Converter::Absent(_record, field.Name, field.Value);
        }
      } else if constexpr (use == Use::Both) {
        if (in) ReadValue(*in, field.Value);
      }
    }
  }

  // The member of that name, preferring the exact spelling.
  const JsonIn* Take(std::string_view name);
  void ReportUnknownKeys() const;

 private:
  const JsonIn& _record;
  std::vector<JsonIn> _members;
  std::vector<bool> _taken;
};

class MemberWriter : public MemberVisitor<MemberWriter> {
 public:
  // `skipped` names a member that has been written already.
  MemberWriter(JsonWriter& out, std::string_view skipped) : _out(out), _skipped(skipped) {}

  template <class T, Use use, class Converter>
  void Visit(const Field<T, use, Converter>& field) {
    if constexpr (use != Use::Neither) {
      if (field.Name == _skipped) return;
      _out.Key(field.Name);
      if constexpr (requires { Converter::Write(_out, field.Value); }) {
        Converter::Write(_out, field.Value);
      } else {
        WriteValue(_out, field.Value);
      }
    }
  }

 private:
  JsonWriter& _out;
  std::string_view _skipped;
};

// An enum's member by name, or by its number in any form, which goes through `ReadNumber` as every number does, within
// the range of an int. Whether that number names a member is for the caller to say.
int ReadEnumValue(const JsonIn& in, const EnumTable& table, std::string_view typeName);

template <NamedEnum E>
bool IsMember(E value) {
  return std::ranges::any_of(EnumTable::Of<E>().Members(), [value](const EnumTable::Member& member) {
    return member.Value == static_cast<int>(value);
  });
}
// Logs a value read otherwise than it stands, with its key.
void ReportOutOfRange(const JsonIn& in, std::string_view problem);

// A number of a file as it stands, before its member takes it: whole where it is written so and fits 64 bits.
struct WrittenNumber {
  bool Whole = false;
  int64_t Integer = 0;
  double Real = 0;
};
WrittenNumber ReadWrittenNumber(const JsonIn& in, bool wantWhole);
// Tells the watch, if one lives, what was read and the range that its member takes.
void ReportNumber(const JsonIn& in, const NumberWatch::Range& range);

// Every number of every file goes through here, to be held to its member's range [`lowest`, `highest`].
//
// A whole-number member takes a number written otherwise (0.5, 1e-320, 1e308, a figure past 64 bits) as the nearest
// whole number, with a warning. Past the range, a record that the game wrote can only be damaged, and the number is
// read as the nearest end with a warning; a hand-written file (settings, content) is in error, and is refused.
template <class T>
T ReadNumber(const JsonIn& in, T lowest, T highest = std::numeric_limits<T>::max(),
             NumberWatch::Kind kind = std::is_integral_v<T> ? NumberWatch::Kind::Whole : NumberWatch::Kind::Real) {
  static_assert(std::is_arithmetic_v<T>);
  ReportNumber(in, {static_cast<double>(lowest), static_cast<double>(highest), kind});
  const WrittenNumber read = ReadWrittenNumber(in, std::is_integral_v<T>);
  T value{};
  bool within = true;
  bool rounded = false;
  if constexpr (std::is_integral_v<T>) {
    int64_t whole = read.Integer;
    // Past 64 bits a number is past every member's range too.
    bool past = false;
    if (!read.Whole) {
      const double nearest = std::round(read.Real);
      rounded = nearest != read.Real;
      past = nearest >= 0x1p63 || nearest < -0x1p63;
      whole = nearest >= 0x1p63   ? std::numeric_limits<int64_t>::max()
              : nearest < -0x1p63 ? std::numeric_limits<int64_t>::min()
                                  : static_cast<int64_t>(nearest);
    }
    within = !past && !std::cmp_less(whole, lowest) && !std::cmp_greater(whole, highest);
    value = std::cmp_less(whole, lowest) ? lowest : std::cmp_greater(whole, highest) ? highest : static_cast<T>(whole);
  } else {
    const double number = read.Whole ? static_cast<double>(read.Integer) : read.Real;
    // A NaN or an infinity stands as it is written: the game writes them as such.
    within = std::isinf(number) || (!(number < lowest) && !(number > highest));
    value = within ? static_cast<T>(number) : number < lowest ? lowest : highest;
  }
  if (!within) {
    if (in.WrittenBy() != JsonIn::Writer::Game) in.Fail(Format("{0} is out of range", in.Value().Dump()));
    ReportOutOfRange(in, Format("{0} is out of range and is read as {1}", in.Value().Dump(), value));
  } else if (rounded) {
    ReportOutOfRange(in, Format("{0} is no whole number and is read as {1}", in.Value().Dump(), value));
  }
  return value;
}

// Whether the game writes null for this value: an empty optional, or a part that the record may lack, which it has not
// made before reading. Older saves hold null for a text not yet given, which reads as empty.
template <class T>
bool WritesNull(const T& value) {
  if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, std::string> || IsA<T, std::optional>) {
    return true;
  } else if constexpr (Pointer<T>) {
    return !value;
  } else {
    return false;
  }
}

// A map's key that is a number is read as any other number is, within its type's range, at the place of its entry.
template <class K>
K ReadNumberKey(const JsonIn& member) {
  const Json key{std::string(member.Key())};
  return ReadNumber<K>(member.Holding(key), std::numeric_limits<K>::lowest(), std::numeric_limits<K>::max(),
                       NumberWatch::Kind::Key);
}

// Tells the watch of a map whose keys are numbers, with their range, before its entries.
template <class T>
void ReportMap(const JsonIn& in) {
  using K = typename T::key_type;
  if constexpr (std::is_arithmetic_v<K>)
    ReportNumber(in, {static_cast<double>(std::numeric_limits<K>::lowest()),
                      static_cast<double>(std::numeric_limits<K>::max()), NumberWatch::Kind::Map});
}

template <class K>
K ReadMapKey(const JsonIn& member) {
  std::optional<K> key;
  if constexpr (NamedEnum<K>) {
    // A member's name, or a number in any form read as every number is: "2", "2.0" and "2e0" stand for the member 2.
    // Either way the watch hears of the key, so that the listings of the check hold it.
    if (const auto named = EnumTable::Of<K>().ValueNamed(member.Key())) {
      ReportNumber(member, {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), NumberWatch::Kind::Key});
      return static_cast<K>(*named);
    }
    if (ParseNumber<double>(member.Key())) return static_cast<K>(ReadNumberKey<int>(member));
  } else if constexpr (std::is_arithmetic_v<K>) {
    return ReadNumberKey<K>(member);
  } else {
    key = member.Key();
  }
  if (!key) member.Fail(Format("the key is no {0}", KeyOf<K>.Name));
  return *key;
}

}  // namespace detail

// A record's own members, whatever converter its type has. `tagKey` names a key that is known although not listed.
template <class T>
void ReadMembers(const JsonIn& in, T& record, std::string_view tagKey) {
  detail::MemberReader reader(in);
  record.Describe(reader);
  reader.Take(tagKey);
  reader.ReportUnknownKeys();
  if constexpr (requires { record.AfterRead(); }) record.AfterRead();
}

// The keys and values of a record, without the braces.
template <class T>
void WriteMembers(JsonWriter& out, const T& record, std::string_view skippedKey) {
  detail::MemberWriter writer(out, skippedKey);
  const_cast<T&>(record).Describe(writer);
}

template <class T>
void ReadValue(const JsonIn& in, T& value) {
  using namespace detail;
  if (in.IsNull() && !WritesNull(value)) in.ExpectValue();
  if constexpr (requires { JsonConverter<T>::Read(in, value); }) {
    JsonConverter<T>::Read(in, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    value = in.Value();
  } else if constexpr (std::is_same_v<T, bool>) {
    value = in.Bool();
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = ReadNumber<T>(in, T{});
  } else if constexpr (NamedEnum<T>) {
    const auto read = static_cast<T>(ReadEnumValue(in, EnumTable::Of<T>(), KeyOf<T>.Name));
    if (in.WrittenBy() == JsonIn::Writer::Game && !IsMember(read)) {
      // The game writes only members; another number is damage, which leaves the value that the member had.
      ReportOutOfRange(in, Format("{0} is no member and is read as {1}", static_cast<int>(read), EnumName(value)));
    } else {
      value = read;
    }
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadAs<std::underlying_type_t<T>>(in));
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = in.String();
  } else if constexpr (Described<T, MemberReader>) {
    if (!in.IsNull()) ReadMembers(in, value);
  } else if constexpr (Pointer<T>) {
    using Target = typename T::element_type;
    if (in.IsNull()) {
      value = nullptr;
    } else if constexpr (Polymorphic<Target> && (std::is_abstract_v<Target> || HeadsItsFamily<Target>)) {
      value = std::dynamic_pointer_cast<Target>(Target::Kinds().Read(in));
    } else {
      if (!value) value = Make<Target>();
      ReadValue(in, *value);
    }
  } else if constexpr (IsA<T, std::optional>) {
    if (in.IsNull()) return value.reset();
    ReadValue(in, value ? *value : value.emplace());
  } else if constexpr (Observed<T>) {
    // An observable is an object with the key "Value"; the bare value will do as well.
    const bool wrapped = in.Value().Find("Value") != nullptr;
    value.Set(ReadAs<typename T::ObservedType>(wrapped ? in.At("Value") : in));
  } else if constexpr (IsA<T, ObservableList>) {
    ReadValue(in, RecordAccess::Items(value));
  } else if constexpr (Mapping<T>) {
    if (in.IsNull()) return value.clear();
    ReportMap<T>(in);
    for (const JsonIn& member : in.Members()) {
      // No entry of a map, nor element of a list, is written as null.
      member.ExpectValue();
      auto entry = ReadAs<typename T::mapped_type>(member);
      value[ReadMapKey<typename T::key_type>(member)] = std::move(entry);
    }
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    const auto elements = in.Elements();
    if (elements.size() != value.size()) in.Fail(Format("expected {0} elements", value.size()));
    for (size_t i = 0; i < elements.size(); ++i) {
      elements[i].ExpectValue();
      ReadValue(elements[i], value[i]);
    }
  } else {
    static_assert(Listing<T>, "The type has no BW_RECORD, or its header is not included");
    if (in.IsNull()) return value.clear();
    for (const JsonIn& element : in.Elements()) {
      element.ExpectValue();
      value.insert(value.end(), ReadAs<typename T::value_type>(element));
    }
  }
}

template <class T>
void WriteValue(JsonWriter& out, const T& value) {
  using namespace detail;
  if constexpr (requires { JsonConverter<T>::Write(out, value); }) {
    JsonConverter<T>::Write(out, value);
  } else if constexpr (std::is_same_v<T, Json>) {
    out.Tree(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out.Bool(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    out.Integer(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    out.Number(value);
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    out.String(value);
  } else if constexpr (Described<T, MemberWriter>) {
    out.BeginObject();
    WriteMembers(out, value);
    out.EndObject();
  } else if constexpr (Pointer<T> || IsA<T, std::optional>) {
    using Target = std::remove_cvref_t<decltype(*value)>;
    if (!value) {
      out.Null();
    } else if constexpr (Polymorphic<Target>) {
      Target::Kinds().Write(out, *value);
    } else {
      WriteValue(out, *value);
    }
  } else if constexpr (Observed<T>) {
    out.BeginObject();
    out.Key("Value");
    WriteValue(out, value.Value());
    out.EndObject();
  } else if constexpr (Mapping<T>) {
    out.BeginObject();
    for (const auto& [key, entry] : value) {
      out.Key(ToText(key));
      WriteValue(out, entry);
    }
    out.EndObject();
  } else {
    static_assert(Listing<T>, "The type has no BW_RECORD, or its header is not included");
    out.BeginArray();
    for (const typename T::value_type& element : value) WriteValue(out, element);
    out.EndArray();
  }
}

template <auto Lowest, auto Highest>
template <class T>
void InRange<Lowest, Highest>::Read(const JsonIn& in, T& value) {
  if constexpr (std::is_arithmetic_v<T>) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Highest)>, TopOfType>) {
      value = detail::ReadNumber<T>(in, static_cast<T>(Lowest));
    } else {
      value = detail::ReadNumber<T>(in, static_cast<T>(Lowest), static_cast<T>(Highest));
    }
  } else if constexpr (detail::Mapping<T>) {
    in.ExpectValue();
    if (in.IsNull()) return value.clear();
    detail::ReportMap<T>(in);
    for (const JsonIn& member : in.Members()) {
      member.ExpectValue();
      typename T::mapped_type entry{};
      Read(member, entry);
      value[detail::ReadMapKey<typename T::key_type>(member)] = entry;
    }
  } else {
    in.ExpectValue();
    if (in.IsNull()) return value.clear();
    for (const JsonIn& element : in.Elements()) {
      element.ExpectValue();
      typename T::value_type entry{};
      Read(element, entry);
      value.insert(value.end(), entry);
    }
  }
}

template <class T>
void KnownMembers::Read(const JsonIn& in, T& value) {
  using detail::IsMember;
  if constexpr (NamedEnum<T>) {
    const T read = ReadAs<T>(in);
    if (IsMember(read)) {
      value = read;
    } else {
      detail::ReportOutOfRange(in,
                               Format("{0} is no member and is read as {1}", static_cast<int>(read), EnumName(value)));
    }
  } else {
    using E = typename T::value_type;
    in.ExpectValue();
    if (in.IsNull()) return value.clear();
    size_t unknown = 0;
    for (const JsonIn& element : in.Elements()) {
      element.ExpectValue();
      const auto read = static_cast<E>(detail::ReadEnumValue(element, EnumTable::Of<E>(), KeyOf<E>.Name));
      if (IsMember(read)) {
        value.push_back(read);
      } else {
        ++unknown;
      }
    }
    if (unknown > 0)
      detail::ReportOutOfRange(in, Format("{0} of its numbers name no member and are left out", unknown));
  }
}

}  // namespace bw
