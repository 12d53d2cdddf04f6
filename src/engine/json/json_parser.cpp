/*
 * Turns JSON text into a `Json` tree by answering the events of nlohmann's SAX parser. Containers
 * still being read wait on a stack; a finished value goes into the one on top, or becomes the root
 * when the stack is empty. A handler that returns false stops the parse, and `Parse` then throws
 * with the builder's problem text.
 */
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/json/json.h"

namespace bw {
namespace {

// Builds the tree from the parser's events, without recursion.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  bool null() override { return Place({}); }
  bool boolean(bool value) override { return Place({value}); }
  bool number_integer(int64_t value) override { return Place({value}); }
  bool number_unsigned(uint64_t value) override {
    // A figure above INT64_MAX turns real: 9223372036854775808 is kept as the double 2^63 and does
    // not wrap to a negative number.
    return value <= INT64_MAX ? Place({static_cast<int64_t>(value)}) : Place({static_cast<double>(value)});
  }
  bool number_float(double value, const std::string&) override { return Place({value}); }
  bool string(std::string& value) override { return Place({std::move(value)}); }
  bool binary(binary_t&) override { return false; }

  bool start_object(size_t) override { return Open({Json::Object()}); }
  bool start_array(size_t) override { return Open({Json::Array()}); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The entry waits with an empty value, which the next `Place` at this level fills.
    std::get<Json::Object>(_open.back().Value).push_back({std::move(name), {}});
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();
    Problem = message.substr(message.find("] ") + 2);
    return false;
  }

  Json Root;
  // Stands when `Open` stops the parse, since no `parse_error` event comes then.
  std::string Problem = "nested too deeply";

 private:
  bool Open(Json container) {
    _open.push_back(std::move(container));
    return _open.size() <= Json::MaxDepth;
  }

  bool Close() {
    // The container must leave the stack before `Place` looks for its parent on top. In [[1]] the
    // inner array lands in the outer one, which then becomes the root.
    Json finished = std::move(_open.back());
    _open.pop_back();
    return Place(std::move(finished));
  }

  bool Place(Json value) {
    if (_open.empty()) {
      Root = std::move(value);
    } else if (auto* array = std::get_if<Json::Array>(&_open.back().Value)) {
      array->push_back(std::move(value));
    } else {
      std::get<Json::Object>(_open.back().Value).back().Value = std::move(value);
    }
    return true;
  }

  std::vector<Json> _open;
};

}  // namespace

Json Json::Parse(std::string_view text, std::string_view fileName) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) {
    // The problem quotes the token, which in a damaged file may be most of the file.
    throw JsonError(Format("{0}: {1}", fileName, Excerpt(builder.Problem)));
  }
  return std::move(builder.Root);
}

}  // namespace bw
