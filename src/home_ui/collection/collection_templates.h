// The looks of the card collection.
#pragma once

#include "home_ui/collection/collection_views.h"

namespace bw::UI {

void BuildCollectionWindow(CollectionWindow& view, ui::Builder& ui);
void BuildCollectionTabPanel(CollectionTabPanel& view, ui::Builder& ui);

}  // namespace bw::UI
