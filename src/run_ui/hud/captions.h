// The panels of the run's HUD that are a single line of text.
#pragma once

#include "engine/ui/builder.h"
#include "tutorial/tutorial_contracts.h"
#include "ui/views/base_ui_controller.h"

namespace bw::UI {

class CaptionPanel : public BaseUIController {
 public:
  void Bind(Ref<ui::Label> text) { _text = std::move(text); }

 protected:
  Ref<ui::Label> _text;
};

// The rounds completed in this fight, out of those allowed.
class CoreProgressBar final : public CaptionPanel, public Game::ITutorialWindowTarget {
 public:
  Task<> Show() override;
  Node* GetTutorialElement(const std::string&) override { return _text->GetNode().Parent(); }
};

// The hits that the hero has landed in this fight.
class HitsPanel final : public CaptionPanel {
  void PrepareLinks() override;
  void HitsChanged(int hits);
};

// The versions of the application and of its soft update.
class VersionPanel final : public CaptionPanel {
 public:
  Task<> Show() override;
};

// An amount of silver. No scene has a place for it at present.
class TDCoreValuePanel final : public CaptionPanel {
 public:
  void SilverChanged(int64_t /*oldValue*/, int64_t newValue) { _text->SetText(std::to_string(newValue)); }
};

void BuildRoundCounter(CoreProgressBar& view, ui::Builder& ui);
void BuildHitsPanel(HitsPanel& view, ui::Builder& ui);
void BuildVersionPanel(VersionPanel& view, ui::Builder& ui);

}  // namespace bw::UI
