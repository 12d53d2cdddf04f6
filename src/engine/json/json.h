// JSON as a tree, a cursor that reads it and knows where it is, and a writer. Integers keep all 64 bits and objects
// their order. For records see record.h and serialize.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bw {

// Names the file, and the key's path where there is one.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  // Deeper nesting is an error, which keeps every recursive reader within the stack.
  static constexpr size_t MaxDepth = 64;
  static Json Parse(std::string_view text, std::string_view fileName = "JSON");

  template <class T>
  const T* If() const {
    return std::get_if<T>(&Value);
  }
  bool IsNull() const { return Value.index() == 0; }
  // The member of that name, letter case aside; null when there is none or this is no object.
  const Json* Find(std::string_view key) const;
  std::string Dump() const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> Value;
};

struct Json::Member {
  std::string Key;
  Json Value;
};

// A value being read. Every accessor throws a `JsonError` when the value is of another kind; numbers and booleans may
// also be given as strings. A child must not outlive the cursor that it came from.
class JsonIn {
 public:
  // Who wrote the text. A hand-written file may empty anything with null, and a number past its member's range is an
  // error in it. A record that the game wrote holds null only for an empty optional, a text not given and a part that
  // the record may lack (a `Ptr` that it does not make itself), so any other null is damage and fails as a value of
  // another kind does; and a number past its member's range can only be damage too, and is read as the nearest end.
  enum class Writer { Hand, Game };

  JsonIn(const Json& root, std::string_view fileName, Writer writer = Writer::Hand)
      : _value(root), _key(fileName), _writer(writer) {}

  const Json& Value() const { return _value; }
  bool IsNull() const { return _value.IsNull(); }
  Writer WrittenBy() const { return _writer; }
  // Fails on a null that the game never writes.
  void ExpectValue() const {
    if (_writer == Writer::Game && IsNull()) Fail("null stands where a value must");
  }
  bool Bool() const;
  int64_t Integer() const;
  double Number() const;
  std::string String() const;

  std::vector<JsonIn> Elements() const;
  std::vector<JsonIn> Members() const;
  std::optional<JsonIn> Find(std::string_view key) const;
  JsonIn At(std::string_view key) const;
  // The key under which a member stands.
  std::string_view Key() const { return _key; }

  // The same place holding another value: a map's key, read as the number that it stands for. Lives no longer than
  // this one, nor `value`.
  JsonIn Holding(const Json& value) const {
    return _parent ? JsonIn(value, *_parent, _key, _index) : JsonIn(value, _key, _writer);
  }

  // "shop: Chests[2].Id"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonIn(const Json& value, const JsonIn& parent, std::string_view key, int index)
      : _value(value), _parent(&parent), _key(key), _index(index), _writer(parent._writer) {}

  const Json& _value;
  const JsonIn* _parent = nullptr;
  std::string_view _key;
  int _index = -1;
  Writer _writer = Writer::Hand;
};

// Writes compact JSON; it places the commas itself.
class JsonWriter {
 public:
  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }
  void Key(std::string_view key);

  void Null() { Raw("null"); }
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Integer(int64_t value);
  void Number(float value);
  void Number(double value);
  void String(std::string_view value);
  void Tree(const Json& value);

  std::string Take() { return std::move(_text); }

 private:
  void Open(char bracket);
  void Close(char bracket);
  void Raw(std::string_view text);
  template <class Float>
  void Real(Float value);

  std::string _text;
  bool _needsComma = false;
};

// While it lives, it is told where a record ignores a key. The content check finds misspelt keys with it.
class UnknownKeyWatch {
 public:
  explicit UnknownKeyWatch(std::function<void(const std::string& where)> handler);
  ~UnknownKeyWatch();
  UnknownKeyWatch(const UnknownKeyWatch&) = delete;
  UnknownKeyWatch& operator=(const UnknownKeyWatch&) = delete;

  static void Report(const JsonIn& member);

 private:
  std::function<void(const std::string&)> _handler;
  UnknownKeyWatch* _outer;
};

}  // namespace bw
