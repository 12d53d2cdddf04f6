// The frame of the windows that the home screen's side buttons open: they cover the tab bar, but not the top bar.
#pragma once

#include "engine/ui/builder.h"
#include "ui/kit/kit.h"

namespace bw::UI {

class BaseUIController;

// A column under a ribbon with an "Info" button, and over a "Footer" row that begins with a "Back" button.
ui::Builder SidePage(ui::Builder ui, const kit::Words& title, Color light = theme::Teal);

// Moves a window of the top container to just above the tab bar.
void PutUnderTopBar(BaseUIController& window);

}  // namespace bw::UI
