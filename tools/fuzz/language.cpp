// A language file, which may come from the network: any bytes give a table or an error, and a table that was read
// is written and read again unchanged.
#include "fuzz/fuzz.h"
#include "state/locale/language_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw;
  fuzz::Refusable([&] {
    const auto source = Core::LanguageSource::Deserialize(fuzz::AsText(data, size));
    const auto again = Core::LanguageSource::Deserialize(source.Serialize());
    if (again.Dictionary != source.Dictionary || again.Languages != source.Languages) fuzz::Broken();
  });
  return 0;
}
