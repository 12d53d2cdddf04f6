/*
 * Runs the whole bake on the two folders given, with the user's shared cache, and turns a thrown
 * error into a message and exit status 1.
 */
#include <fmt/format.h>

#include <span>

#include "bake/steps.h"

int main(int argc, char** argv) {
  const std::span arguments(argv + 1, argc - 1);
  if (arguments.size() != 2) {
    fmt::print(stderr, "Usage: brasswick-bake SOURCES OUTPUT\nTurns the asset sources into what the game loads.\n");
    return 2;
  }
  try {
    bw::bake::Bake(arguments[0], arguments[1], bw::bake::Cache::UserFolder());
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
