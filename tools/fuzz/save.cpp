// The save, as it lies on disk: whatever the file holds, reading it gives a record or an error, and a record that was
// read is written and read again to the same text.
#include "fuzz/fuzz.h"
#include "state/player/user_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw;
  fuzz::Refusable([&] {
    const auto user = Core::UserData::Parse(fuzz::AsText(data, size), "state.json");
    if (!user) return;
    const std::string written = user->Serialize();
    if (Core::UserData::Parse(written, "state.json")->Serialize() != written) fuzz::Broken();
  });
  return 0;
}
