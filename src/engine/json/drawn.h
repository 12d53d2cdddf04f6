// Lists that a draw or a lookup of the game picks from, each with what the draw asks of it, declared beside the member
// as its range is:
//
//   BW_RECORD(Id, With<DrawnFrom<AtLeast<2>>>("List", List), TopViews);
//
// A hand-written file (the content) whose list cannot give what its draw asks is refused, naming the file and the key,
// and so is one that leaves the key out; a record that the game wrote is read as it stands. A need is a class with
// `static std::string Lacks(const List& list)`: what the list lacks, or nothing. The content check hears of every such
// list through `DrawWatch`, and its sweep empties each in turn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/json/record.h"

namespace bw {

template <class T>
void ReadValue(const JsonIn& in, T& value);

// While it lives, it is told the place ("cards: PlaceholderCards") of every list that a draw picks from, as it is read.
class DrawWatch {
 public:
  explicit DrawWatch(std::function<void(const std::string& where)> handler);
  ~DrawWatch();
  DrawWatch(const DrawWatch&) = delete;
  DrawWatch& operator=(const DrawWatch&) = delete;

  static void Report(const std::string& where);

 private:
  std::function<void(const std::string&)> _handler;
  DrawWatch* _outer;
};

// The place of the member `key` of the record at `record`, whether it is written or not.
std::string MemberPlace(const JsonIn& record, std::string_view key);

template <class Need>
struct DrawnFrom {
  template <class T>
  static void Read(const JsonIn& in, T& value) {
    ReadValue(in, value);
    Hold(in.WrittenBy(), in.Where(), value);
  }
  template <class T>
  static void Absent(const JsonIn& record, std::string_view key, const T& value) {
    Hold(record.WrittenBy(), MemberPlace(record, key), value);
  }

 private:
  template <class T>
  static void Hold(JsonIn::Writer writer, const std::string& where, const T& value) {
    DrawWatch::Report(where);
    if (writer == JsonIn::Writer::Game) return;
    if (const std::string lacks = Need::Lacks(value); !lacks.empty()) throw JsonError(where + ": " + lacks);
  }
};

// Needs that many draws share.
//   A draw that takes so many different elements, or one (a pool dealt from, a pick).
template <size_t Count = 1>
struct AtLeast {
  static std::string Lacks(const auto& list) {
    if (std::size(list) >= Count) return {};
    return Count == 1 ? "it is empty, and a draw picks from it"
                      : "it holds fewer than " + std::to_string(Count) + ", and a draw takes that many";
  }
};
//   A draw by weight (`WeightValue()` of the element, of what it points to, or of a map's value), which picks none of
//   weight 0.
struct SomeWeight {
  static std::string Lacks(const auto& list) {
    long long total = 0;
    for (const auto& element : list) total += std::max(WeightOf(element), 0LL);
    return total > 0 ? std::string() : "none of it has a weight above 0, and a draw by weight picks from it";
  }

 private:
  template <class T>
  static long long WeightOf(const T& element) {
    if constexpr (requires { element.WeightValue(); }) {
      return element.WeightValue();
    } else if constexpr (requires { element->WeightValue(); }) {
      return element ? element->WeightValue() : 0;
    } else {
      return WeightOf(element.second);
    }
  }
};

}  // namespace bw
