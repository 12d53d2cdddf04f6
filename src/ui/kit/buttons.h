// Buttons. Each converts to a `Ref<ui::Button>`, sinks under the finger, clicks audibly, and turns grey while it is not
// interactable. Its node is named after its term or icon; give it a better name with `Named`.
#pragma once

#include <string_view>

#include "ui/kit/text.h"

namespace bw::UI {
class AnimatedClickButton;
}

namespace bw::kit {

// Green goes ahead, red warns, gold spends, purple shows an ad, and the quiet one declines.
enum ButtonStyle { Go, Danger, Gold, Blue, Purple, Quiet, Dark, Disabled };

// As wide as its "Label" needs, but at least 340. It is a row: an image added to it stands beside the label.
Builder Button(Builder parent, const Words& words, ButtonStyle style = Go);
// An "Icon" and a "Price" for the view to fill, under a "Label" if there are words. An empty icon is left off.
Builder PriceButton(Builder parent, std::string_view icon, const Words& words = {}, ButtonStyle style = Gold);
Builder AdButton(Builder parent, const Words& words);
// A square with an "Icon".
Builder IconButton(Builder parent, std::string_view icon, ButtonStyle style = Dark);
// An "Icon" in a round brass bezel; in Go, Danger, Blue or Dark.
Builder Knob(Builder parent, std::string_view icon, ButtonStyle style = Dark);
// Named "Close", "Back" and "Info".
Builder CloseButton(Builder parent);
Builder BackButton(Builder parent);
Builder InfoButton(Builder parent);

// Makes a button of anything, such as a card or a tile: it shrinks a little under the finger.
Builder Pressable(Builder node);
// Gives a button, or anything, the springing, vibrating press, with a canvas group of its own to lock it by.
UI::AnimatedClickButton& Animate(Builder node);

// Recolours a button of the first four kinds; `Disabled` makes it look so while it still clicks.
void SetStyle(ui::Button& button, ButtonStyle style);

}  // namespace bw::kit
