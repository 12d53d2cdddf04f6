// Makes the button on its node click audibly.
#pragma once

#include "engine/core/inject.h"
#include "engine/scene/component.h"

namespace bw::UI {

class ISoundManager;

class SoundButton final : public Component {
 private:
  void OnCreate() override;

  Inject<ISoundManager> _soundManager;
};

}  // namespace bw::UI
