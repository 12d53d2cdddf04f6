// An update archive, as a server delivers it: whatever it holds, unpacking writes nothing outside its own folder.
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "fuzz/fuzz.h"
#include "net/soft_update/archive.h"

namespace fs = std::filesystem;

namespace {

// Every entry of `root`, which must hold nothing but the folder `inside` and what lies in it.
bool OnlyInside(const fs::path& root, const fs::path& inside) {
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (entry.path() != inside) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw;
  static const fs::path root = fs::temp_directory_path() / ("brasswick-fuzz-update-" + std::to_string(getpid()));
  const fs::path folder = root / "unpacked";
  for (const auto layout : {Core::Archive::Layout::Flat, Core::Archive::Layout::Folders}) {
    fs::remove_all(root);
    fs::create_directories(folder);
    fuzz::Refusable([&] { Core::Archive::Unzip(fuzz::AsText(data, size), folder, layout, {.MostBytes = 64 << 20}); });
    if (!OnlyInside(root, folder)) fuzz::Broken();
  }
  fuzz::Refusable(
      [&] { Core::Archive::MatchesCrc(fuzz::AsText(data, size), fuzz::AsText(data, size < 8 ? size : 8)); });
  std::error_code ignored;
  fs::remove_all(root, ignored);
  return 0;
}
