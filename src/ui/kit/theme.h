// The game's look in numbers: its colours, distances and text styles.
#pragma once

#include "engine/ui/builder.h"

namespace bw::theme {

inline constexpr Color Ink = Color::Hex(0x2b1b17);
inline constexpr Color Brown = Color::Hex(0x5a3a26);
inline constexpr Color Faded = Color::Hex(0x86653f);
inline constexpr Color Parchment = Color::Hex(0xf6e7c8);
inline constexpr Color Cream = Color::Hex(0xfffaf0);
inline constexpr Color Brass = Color::Hex(0xd9a441);
inline constexpr Color Gold = Color::Hex(0xffd23f);
inline constexpr Color Night = Color::Hex(0x16323f);
inline constexpr Color DeepNight = Color::Hex(0x0b1a21);
inline constexpr Color Teal = Color::Hex(0x27607a);
inline constexpr Color Mist = Color::Hex(0xa9cdd9);
inline constexpr Color Green = Color::Hex(0x5fb94e);
inline constexpr Color Red = Color::Hex(0xd8503c);
// Bright enough to fill a bar, or to colour outlined text.
inline constexpr Color Lime = Color::Hex(0x86e564);
inline constexpr Color Coral = Color::Hex(0xff6a52);
inline constexpr Color Sky = Color::Hex(0x5cc4ff);
inline constexpr Color Violet = Color::Hex(0xc487ff);
// Bluer than the night, so that what shows through it does not turn grey.
inline constexpr Color Dimming = Color::Hex(0x04203a).WithAlpha(0.86f);

inline constexpr float SmallGap = 12, Gap = 24, LargeGap = 40;
// From the edges of the screen.
inline constexpr float Margin = 32;
inline constexpr float TouchTarget = 120;
// No text is meant to be drawn smaller.
inline constexpr float SmallestText = 32;
// What the currency panels and the tab bar cover of a home page.
inline constexpr float TopBarHeight = 170, TabBarHeight = 230;

// Dark, for parchment.
inline constexpr ui::TextStyle Heading{.Font = "title", .Size = 56, .Tint = Brown};
inline constexpr ui::TextStyle Body{.Size = 42, .Tint = Brown};
inline constexpr ui::TextStyle Caption{.Size = 34, .Tint = Faded};
// Light, for night teal and dimmed screens.
inline constexpr ui::TextStyle LightBody{.Size = 42, .Tint = Parchment, .Material = "shadow"};
inline constexpr ui::TextStyle LightCaption{.Size = 34, .Tint = Mist, .Material = "shadow"};
// Outlined, and so legible on anything.
inline constexpr ui::TextStyle Title{
    .Font = "title", .Size = 72, .Tint = Cream, .Material = "outline", .Wrap = false, .Tracking = 0.025f};
inline constexpr ui::TextStyle Banner = Title.Sized(120).Colored(Gold);
inline constexpr ui::TextStyle Subtitle = Title.Sized(56);
inline constexpr ui::TextStyle Number = Title.Sized(48);
inline constexpr ui::TextStyle SmallNumber = Title.Sized(38);
inline constexpr ui::TextStyle Outlined{.Size = 38, .Tint = Cream, .Material = "thin_outline", .Tracking = 0.01f};

}  // namespace bw::theme
