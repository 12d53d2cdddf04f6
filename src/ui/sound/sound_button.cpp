/*
 * Plays Sound_Button_02 at each click, and stays silent where the node has no button or no sound
 * manager exists.
 */
#include "ui/sound/sound_button.h"

#include "engine/ui/button.h"
#include "ui/sound/sound_manager_interface.h"

namespace bw::UI {

void SoundButton::OnCreate() {
  auto* button = GetNode().TryGet<ui::Button>();
  if (!button || !_soundManager) return;
  button->Clicked.Subscribe(*this, [this] { _soundManager->Play(AudioClipType::Sound_Button_02); });
}

}  // namespace bw::UI
