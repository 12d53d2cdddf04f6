// The player survey: an invitation, a rating, two open questions and a thank-you. Each step gives way to the next.
// Only the names of the steps are reported; the answers are sent nowhere.
#pragma once

#include <vector>

#include "engine/core/inject.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "ui/views/base_ui_controller.h"
#include "ui/views/view_ids.h"

namespace bw {
class TemplateRegistry;
}

namespace bw::Game {
class CompletedGameController;
}

namespace bw::UI {

class ViewManager;

class SurveyStep : public BaseUIController {
 public:
  Task<> Show() override;

  // Ends the step.
  Ref<ui::Button> NextButton;

 protected:
  explicit SurveyStep(const char* statName) : _statName(statName) {}
  void GoOnTo(Window next);

  Inject<Game::CompletedGameController> _completedGameController;
  Inject<ViewManager> _viewManager;
  const char* const _statName;

 private:
  void OnCreate() override;
  virtual void OnNext() = 0;
};

class SurveyStartWindow final : public SurveyStep {
 public:
  SurveyStartWindow() : SurveyStep("confgrats") {}

 private:
  void OnNext() override { GoOnTo(Window::SurveyRateWindow); }
};

// A rating is not required.
class SurveyRateWindow final : public SurveyStep {
 public:
  SurveyRateWindow() : SurveyStep("rate") {}

  std::vector<Ref<ui::Button>> StarButtons;

 private:
  void PrepareLinks() override;
  void Rate(int stars);
  void OnNext() override { GoOnTo(Window::SurveyPositiveFeedback); }
};

// Goes on only once something has been written.
class SurveyFeedbackWindow : public SurveyStep {
 public:
  Ref<ui::TextField> InputField;

 protected:
  using SurveyStep::SurveyStep;

 private:
  void PrepareLinks() override;
};

class SurveyPositiveFeedbackWindow final : public SurveyFeedbackWindow {
 public:
  SurveyPositiveFeedbackWindow() : SurveyFeedbackWindow("enjoy") {}

 private:
  void OnNext() override { GoOnTo(Window::SurveyNegativeFeedback); }
};

class SurveyNegativeFeedbackWindow final : public SurveyFeedbackWindow {
 public:
  SurveyNegativeFeedbackWindow() : SurveyFeedbackWindow("hate") {}

 private:
  void OnNext() override;
};

class SurveyDoneWindow final : public SurveyStep {
 public:
  SurveyDoneWindow() : SurveyStep("thanks") {}

 private:
  void OnNext() override;
};

// The invitation has no window id, and is the template "SurveyStartWindow".
void RegisterSurveyTemplates(TemplateRegistry& registry);

}  // namespace bw::UI
