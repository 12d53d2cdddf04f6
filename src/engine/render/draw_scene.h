// Turns the scene tree into a frame's draw list.
#pragma once

namespace bw {

class DrawList;

// Starts `list` afresh and draws what the main camera sees, in sorting order. Without a camera the screen is black.
void DrawScene(DrawList& list);

}  // namespace bw
