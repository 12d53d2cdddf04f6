// Small values that outlast the process. Any thread may use them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/strings.h"

namespace bw {

class IPreferences {
 public:
  virtual ~IPreferences() = default;

  virtual std::optional<std::string> Find(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, std::string value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Writes what has changed, atomically. Pausing and quitting do so too.
  virtual void Save() = 0;

  bool HasKey(const std::string& key) const { return Find(key).has_value(); }
  std::string GetString(const std::string& key, std::string fallback = {}) const {
    return Find(key).value_or(std::move(fallback));
  }
  // A number is read as the game reads any whole number of its files: one written otherwise (0.5, or past the ends of
  // an int) is read as the nearest, with a warning. What is no number at all gives `fallback`.
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

}  // namespace bw
