// The configuration file "game", which may be replaced by a soft update: any text gives the content or an error.
#include "engine/json/serialize.h"
#include "fuzz/fuzz.h"
#include "state/config/conf_content.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bw;
  fuzz::Refusable([&] {
    const auto content = FromJson<Core::ConfContent>(fuzz::AsText(data, size), "game");
    const std::string written = ToJson(content);
    if (ToJson(FromJson<Core::ConfContent>(written, "game")) != written) fuzz::Broken();
  });
  return 0;
}
