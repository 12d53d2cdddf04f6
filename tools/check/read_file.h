// Reads a text asset into its record, for the rules of files that are not part of the configuration.
#pragma once

#include "check/content.h"
#include "engine/json/serialize.h"

namespace bw::check {

template <class File>
File ReadFile(Content& content, const std::string& name) {
  File file;
  content.Read(name, [&](const std::string& text) { ReadJsonInto(text, file, name); });
  return file;
}

}  // namespace bw::check
