// What the sandbox store and the sandbox ads show in place of the vendors' own screens. Like those, they lie above
// the whole game and take every touch.
#pragma once

#include <string>

#include "engine/async/task.h"

namespace bw {

struct StoreProduct;

class ISandboxScreens {
 public:
  virtual ~ISandboxScreens() = default;

  // True for buy, false for cancel. The sheet shows the product beside `picture`.
  virtual Task<bool> AskToBuy(StoreProduct product, std::string picture) = 0;
  // Ends when the card is closed: true when its countdown had run out by then.
  virtual Task<bool> ShowAd() = 0;
};

class SandboxScreens final : public ISandboxScreens, public Scoped {
 public:
  Task<bool> AskToBuy(StoreProduct product, std::string picture) override;
  Task<bool> ShowAd() override;
};

}  // namespace bw
