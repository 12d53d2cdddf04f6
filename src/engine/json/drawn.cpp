#include "engine/json/drawn.h"

#include <utility>

namespace bw {
namespace {

thread_local DrawWatch* drawWatch = nullptr;

}  // namespace

DrawWatch::DrawWatch(std::function<void(const std::string&)> handler)
    : _handler(std::move(handler)), _outer(std::exchange(drawWatch, this)) {}

DrawWatch::~DrawWatch() { drawWatch = _outer; }

void DrawWatch::Report(const std::string& where) {
  for (DrawWatch* watch = drawWatch; watch; watch = watch->_outer) watch->_handler(where);
}

// A file's own record is known by its name alone, as "cards"; a record within it by its path, as "shop: Chests[2]".
std::string MemberPlace(const JsonIn& record, std::string_view key) {
  const std::string outer = record.Where();
  return outer + (outer == record.Key() ? ": " : ".") + std::string(key);
}

}  // namespace bw
