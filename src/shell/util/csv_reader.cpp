/*
 * Cuts CSV text into rows of fields and helps to turn cells into typed values. The `text` view
 * that the helpers take by reference is their shared cursor: each removes what it has consumed, so
 * the order of calls decides what is read. ReadRows drives them, and ReadFilledFields filters its
 * result.
 */
#include "shell/util/csv_reader.h"

namespace bw::Core::CsvReaderUtility {
namespace {

constexpr std::string_view FieldEnds = ",\r\n";

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// A length of npos takes all that is left, so a failed find can be passed straight in.
std::string_view Take(std::string_view& text, size_t length) {
  const std::string_view taken = text.substr(0, length);
  text.remove_prefix(taken.size());
  return taken;
}

// From behind the opening quote. Two quotes in a row stand for one.
std::string TakeQuoted(std::string_view& text) {
  std::string field;
  // For `a""b"` the first pass takes a and finds two quotes, so one is added; the second takes b
  // and ends at the single quote.
  for (;; field += '"') {
    field += Take(text, text.find('"'));
    if (!Skip(text, "\"")) throw std::invalid_argument("CSV: a quote is never closed");
    if (!Skip(text, "\"")) return field;
  }
}

// Blanks may stand around a quoted field, but nothing else.
std::string TakeField(std::string_view& text) {
  const std::string_view before = Take(text, text.find_first_of("\",\r\n"));
  // An unquoted field keeps its blanks.
  if (!Skip(text, "\"")) return std::string(before);
  std::string field = TakeQuoted(text);
  const std::string_view after = Take(text, text.find_first_of(FieldEnds));
  if (!Trim(before).empty() || !Trim(after).empty())
    throw std::invalid_argument("CSV: a quote in the middle of a field");
  return field;
}

}  // namespace

std::vector<Row> ReadRows(std::string_view text) {
  std::vector<Row> rows;
  while (!text.empty()) {
    if (Skip(text, "\r") || Skip(text, "\n")) continue;
    Row& row = rows.emplace_back();
    // A comma promises another field, so `a,` at the end of a line gives two, the second empty.
    do row.push_back(TakeField(text));
    while (Skip(text, ","));
  }
  return rows;
}

std::optional<bool> detail::RowReader::ParseBool(std::string_view cell) {
  const std::string word = ToLower(Trim(cell));
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

const std::string& detail::RowReader::Cell(std::string_view column) const {
  // A missing column yields the header's size and so fails the check below, as does a column that
  // a short row doesn't reach.
  const size_t index = std::ranges::find(_header, column) - _header.begin();
  if (index >= std::min(_header.size(), _row.size())) throw std::invalid_argument(Format("CSV: no column {0}", column));
  return _row[index];
}

std::vector<Row> detail::ReadFilledFields(std::string_view text) {
  const std::vector<Row> rows = ReadRows(text);
  std::vector<Row> filledRows;
  for (size_t i = 1; i < rows.size(); ++i) {
    Row filled;
    for (const std::string& field : rows[i]) {
      // Later fields move up: `a,,b` becomes {a, b}, so an index here is not a column number.
      if (!Trim(field).empty()) filled.emplace_back(Trim(field));
    }
    if (!filled.empty()) filledRows.push_back(std::move(filled));
  }
  return filledRows;
}

}  // namespace bw::Core::CsvReaderUtility
