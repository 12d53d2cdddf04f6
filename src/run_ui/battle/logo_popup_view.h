// Logos: the shouts that announce a fight or comment on a roll.
#pragma once

#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "ui/kit/kit.h"

namespace bw::UI {

BW_ENUM(LogoPopupType, None, BigWin, BadLuck);

// An emblem over a ribbon, hidden at first and named after its term.
ui::Builder Logo(ui::Builder parent, std::string_view emblem, const char* term, kit::RibbonColor color);

// Shows a logo, shakes it for that long, swells it and hides it.
Task<> PlayLogo(Scope& scope, Ref<Node> logo, float duration);

class LogoPopupView final : public Component {
 public:
  LogoPopupView(Node& bigWinLogo, Node& badLuckLogo) : _bigWinLogo(bigWinLogo), _badLuckLogo(badLuckLogo) {}

  Task<> ShowAsync(LogoPopupType type);

 private:
  Ref<Node> _bigWinLogo, _badLuckLogo;
};

// A point around which the logos appear. Converts to a `LogoPopupView`.
ui::Builder LogoPopup(ui::Builder parent);

}  // namespace bw::UI
