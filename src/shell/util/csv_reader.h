// Records from CSV text (RFC 4180) with a header row. Any fault throws, and nothing partial is returned.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/json/record_traits.h"

namespace bw::Core::CsvReaderUtility {

using Row = std::vector<std::string>;

// The header row included; blank lines are left out.
std::vector<Row> ReadRows(std::string_view text);

namespace detail {

// Fills each member of a record from the column of its name.
class RowReader : public bw::detail::MemberVisitor<RowReader> {
 public:
  RowReader(const Row& header, const Row& row) : _header(header), _row(row) {}

  template <class T>
  void Visit(const bw::detail::Field<T&>& field) const {
    const std::string& cell = Cell(field.Name);
    const std::optional<T> value = Convert<T>(cell);
    if (!value) throw std::invalid_argument(Format("CSV: \"{0}\" is no value for {1}", cell, field.Name));
    field.Value = *value;
  }

 private:
  template <class T>
  static std::optional<T> Convert(const std::string& cell) {
    if constexpr (std::is_same_v<T, bool>) {
      return ParseBool(cell);
    } else if constexpr (NamedEnum<T>) {
      return ParseEnum<T>(Trim(cell));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return ParseNumber<T>(cell);
    } else {
      return cell;
    }
  }
  static std::optional<bool> ParseBool(std::string_view cell);
  const std::string& Cell(std::string_view column) const;

  const Row &_header, &_row;
};

// The rows after the header, trimmed, without their empty fields; a row that has no others goes too.
std::vector<Row> ReadFilledFields(std::string_view text);

}  // namespace detail

// `T` is a record of numbers, texts, booleans and enums. Columns that it does not name are ignored.
template <class T>
std::vector<T> ReadFileToList(std::string_view file) {
  const std::vector<Row> rows = ReadRows(file);
  std::vector<T> records;
  for (size_t i = 1; i < rows.size(); ++i) {
    detail::RowReader reader(rows.front(), rows[i]);
    records.emplace_back().Describe(reader);
  }
  return records;
}

template <class TKey, class TValue>
OrderedMap<TKey, TValue> ReadFileToDictionary(std::string_view file, const auto& keySelector) {
  OrderedMap<TKey, TValue> records;
  for (const TValue& record : ReadFileToList<TValue>(file)) records.Add(std::invoke(keySelector, record), record);
  return records;
}

// The selectors get a row's fields, trimmed and without the empty ones.
template <class TKey, class TValue>
OrderedMap<TKey, TValue> ReadStringToDictionary(std::string_view fileContent, const auto& keySelector,
                                                const auto& valueSelector) {
  OrderedMap<TKey, TValue> entries;
  for (const Row& row : detail::ReadFilledFields(fileContent)) entries.Add(keySelector(row), valueSelector(row));
  return entries;
}

}  // namespace bw::Core::CsvReaderUtility
