// The classes of a polymorphic family, each under a tag, for JSON and for the deep copy. In a source file that
// includes serialize.h and deep_copy.h:
//
//   const KindTable<IReward>& IReward::Kinds() {
//     static const auto kinds = KindTable<IReward>("Type").Add<GoldReward>(RewardType::gold).Add<Joke>("joke");
//     return kinds;
//   }
//
// The key holds the tag: an enum by name or number, or a string. A family whose class is told some other way, by the
// key of a map say, has no key, and its converter calls `Find(tag)->Read`.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"
#include "engine/json/record.h"

namespace bw {

class Copier;
template <class T>
void ReadMembers(const JsonIn& in, T& record, std::string_view tagKey = {});
template <class T>
void WriteMembers(JsonWriter& out, const T& record, std::string_view skippedKey = {});
template <class T>
Ptr<T> CopyExactly(Copier& copier, const T& source);

namespace detail {
// A tag given as a number, in any form, read as every number is (serialize.h); none for a tag given by name.
std::optional<int> ReadTagNumber(const JsonIn& tag);
}  // namespace detail

template <class Base>
class KindTable {
 public:
  struct Kind {
    std::string Tag;
    std::optional<int> Number;
    std::type_index Type;
    Ptr<Base> (*Create)();
    Ptr<Base> (*Read)(const JsonIn& in, std::string_view tagKey);
    void (*WriteMembers)(JsonWriter& out, const Base& record, std::string_view tagKey);
    Ptr<Base> (*Copy)(Copier& copier, const Base& source);
  };

  explicit KindTable(std::string key = {}) : _key(std::move(key)) {}

  // Without a tag, the class goes by its own name.
  template <class T, class Tag = std::string_view>
  KindTable& Add(Tag tag = TypeName<T>()) {
    std::optional<int> number;
    if constexpr (std::is_enum_v<Tag>) number = static_cast<int>(tag);
    _kinds.push_back({ToText(tag), number, typeid(T), []() -> Ptr<Base> { return Make<T>(); }, &ReadKind<T>,
                      [](JsonWriter& out, const Base& record, std::string_view tagKey) {
                        bw::WriteMembers(out, static_cast<const T&>(record), tagKey);
                      },
                      [](Copier& copier, const Base& source) -> Ptr<Base> {
                        return CopyExactly(copier, static_cast<const T&>(source));
                      }});
    return *this;
  }

  // An unknown or missing tag then reads as null instead of failing.
  KindTable& UnknownIsNull() {
    _unknownIsNull = true;
    return *this;
  }

  const std::vector<Kind>& All() const { return _kinds; }

  const Kind* Find(std::string_view tag) const {
    const auto number = ParseNumber<int>(tag);
    for (const Kind& kind : _kinds) {
      if (EqualsIgnoreCase(kind.Tag, tag) || (number && kind.Number == number)) return &kind;
    }
    return nullptr;
  }

  // The kind that a record's tag names: by name, or by number in any form (2, 2.0, 2e0).
  const Kind* Find(const JsonIn& tag) const {
    const auto number = detail::ReadTagNumber(tag);
    if (!number) return Find(tag.String());
    const auto found = std::ranges::find(_kinds, number, &Kind::Number);
    return found != _kinds.end() ? &*found : Find(tag.String());
  }

  const Kind& Of(const Base& record) const {
    for (const Kind& kind : _kinds) {
      if (kind.Type == typeid(record)) return kind;
    }
    throw std::logic_error(Format("{0} is not among the kinds of {1}", typeid(record).name(), KeyOf<Base>.Name));
  }

  Ptr<Base> Read(const JsonIn& in) const {
    const auto tag = in.Find(_key);
    if (const Kind* kind = tag ? Find(*tag) : nullptr) return kind->Read(in, _key);
    if (!_unknownIsNull) in.At(_key).Fail(Format("unknown kind of {0}", KeyOf<Base>.Name));
    UnknownKeyWatch::Report(tag ? *tag : in);
    return nullptr;
  }

  // The tag comes first.
  void Write(JsonWriter& out, const Base& record) const {
    const Kind& kind = Of(record);
    out.BeginObject();
    if (!_key.empty()) {
      out.Key(_key);
      kind.Number ? out.Integer(*kind.Number) : out.String(kind.Tag);
    }
    kind.WriteMembers(out, record, _key);
    out.EndObject();
  }

 private:
  template <class T>
  static Ptr<Base> ReadKind(const JsonIn& in, std::string_view tagKey) {
    const Ptr<T> record = Make<T>();
    ReadMembers(in, *record, tagKey);
    return record;
  }

  std::string _key;
  std::vector<Kind> _kinds;
  bool _unknownIsNull = false;
};

}  // namespace bw
