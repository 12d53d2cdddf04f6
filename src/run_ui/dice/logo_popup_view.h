// A word of triumph or of sympathy that rattles on the screen for a second.
#pragma once

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "engine/scene/node.h"

namespace bw::UI {

BW_ENUM(LogoPopupType, None, BigWin, BadLuck);

class LogoPopupView final : public Component {
 public:
  LogoPopupView(Ref<Node> bigWinLogo, Ref<Node> badLuckLogo) : _bigWinLogo(std::move(bigWinLogo)), _badLuckLogo(std::move(badLuckLogo)) {}

  Task<> ShowAsync(LogoPopupType type);

 private:
  void OnCreate() override;

  Ref<Node> _bigWinLogo, _badLuckLogo;
};

}  // namespace bw::UI
