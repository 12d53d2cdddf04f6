// What holds a screen together: dialogs, pages, panels and their ornaments.
#pragma once

#include "ui/kit/text.h"

namespace bw::kit {

enum class RibbonColor { Red, Teal, Gold, Purple, Grey };

struct DialogOptions {
  Words title;
  bool close = false;
  // For a panel, or a window that gets no blocking background from the view manager.
  bool dim = false;
  float width = 960;
  // 0 fits the contents. The shortest screen is 1920 tall, so stay under 1600.
  float height = 0;
  RibbonColor ribbon = RibbonColor::Red;
  // Night teal in place of parchment.
  bool dark = false;
  // The standard window animation, when the parent is the view's root.
  bool popIn = true;
};
// A column of parchment in a brass frame, centred, with a "Title" label on a ribbon, a "Close" button and a "Dim".
Builder Dialog(Builder parent, const DialogOptions& options = {});

struct PageOptions {
  Words title;
  float top = theme::TopBarHeight;
  float bottom = theme::TabBarHeight;
  Color light = theme::Teal;
};
// A column that fills the screen between the top bar and the tab bar, over a backdrop, under a "Title" if there is one.
Builder Page(Builder parent, const PageOptions& options = {});

// These two cover the whole screen, also around a notch, and stop touches.
Builder Backdrop(Builder parent, Color light = theme::Teal);
Builder Dim(Builder parent, Color color = theme::Dimming);

// Gives a view's root the standard window animation: it fades in with a small bounce.
void PopIn(Builder root);

enum class Surface { Card, GoldCard, DarkCard, Plate, Inset, DarkInset };
// A padded column, or row, on a surface. Cards are raised, insets are sunken, and a plate is teal with a brass rim.
Builder Panel(Builder parent, Surface surface = Surface::Card);
Builder PanelRow(Builder parent, Surface surface = Surface::Card);
// The sprite of a surface, for `Background` and for switching between them.
std::string_view SpriteOf(Surface surface);

// Carries a "Title" label.
Builder Ribbon(Builder parent, const Words& title, RibbonColor color = RibbonColor::Red);
// A line with a stud across a column; with words, the heading of a section on a dark page.
Builder Divider(Builder parent, const Words& words = {});

// Light behind a prize, centred on the parent. Add them before what they shine behind. Rays turn slowly.
Builder Glow(Builder parent, float size, Color color = theme::Gold);
Builder Rays(Builder parent, float size, Color color = theme::Gold);

}  // namespace bw::kit
