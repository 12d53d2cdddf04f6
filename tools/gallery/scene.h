// One picture of the gallery. The rows are in scenes/, one file a feature.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "drive/table.h"

namespace bw::gallery {

using drive::Driver;
using drive::Rows;

struct Scene {
  std::string Name;
  // Is handed a game that has just started for the first time, and brings it to the moment to be shown.
  std::function<void(Driver&)> SetUp;
  bw::Program (*Program)() = ReleaseGame;
  bool Tutorials = false;
  // It shows a card, a tooltip, a tip or a notice over the screen.
  bool Floats = false;
  // What its floating things speak of, by the name of a node in sight; when none is given, what its last tap touched,
  // and nothing at all for an empty name, as for a notice that comes of itself.
  std::optional<std::string> SpeaksOf;
};

// Where the scene's floating things speak of, on the screen, as the scene stands now.
std::optional<Rect> WhatItSpeaksOf(const Scene& scene, const Driver& game);

// Every fault of what floats over the scene as it stands now, each as a line.
std::vector<std::string> FloatingFaultsOf(const Scene& scene, const Driver& game);

// The shapes of screen that every scene's floating things are judged on, as width and height in pixels: the shortest
// phone, common ones, the tallest, and a window wider than any.
struct Shape {
  int Width, Height;
};
inline constexpr std::array<Shape, 6> ScreenShapes{
    {{480, 854}, {540, 960}, {540, 1200}, {600, 1300}, {720, 1280}, {1000, 1100}}};
inline constexpr std::array<const char*, 4> Languages{"English", "Japanese", "Portuguese", "Spanish"};

// The scenes whose names contain any of the filters, or all of them for none; sorted by name.
std::vector<Scene> FindScenes(const std::vector<std::string>& filters = {});

// The name of the scene that shows a lesson's step ("coreHealTutorial_2"), as the list of faults not yet mended names
// it; none for a step that no scene shows.
std::optional<std::string> SceneOfLessonStep(std::string_view step);

}  // namespace bw::gallery
