/*
 * Builds the survey's dialogs and moves the player through them: invitation, rating, what was
 * enjoyed, what was disliked, thanks. The rating does not change the route, so both questions are
 * asked. `SurveyStep` ties each step's button to its `OnNext` and reports the step by name when it
 * is shown and when it is left.
 */
#include "home_ui/survey/survey_windows.h"

#include "engine/core/format.h"
#include "engine/scene/prefab.h"
#include "engine/ui/builder.h"
#include "progression/home/completed_game_controller.h"
#include "ui/kit/kit.h"
#include "ui/views/view_manager.h"
#include "ui/views/view_template.h"

namespace bw::UI {
namespace {

constexpr int MostStars = 5, AnswerLines = 5;

ui::Builder Question(ui::Builder ui, const char* term) {
  const auto dialog = kit::Dialog(ui, {.title = "survey_title", .dim = true});
  kit::Heading(dialog, term);
  return dialog;
}

void BuildStart(SurveyStartWindow& view, ui::Builder& ui) {
  view.NextButton = kit::Button(Question(ui, "survey_start_text"), "survey_start_button").Named("Next");
}

void BuildRate(SurveyRateWindow& view, ui::Builder& ui) {
  const auto dialog = Question(ui, "survey_rate_text");
  const auto stars = dialog.Row({.gap = theme::SmallGap});
  for (int star = 1; star <= MostStars; ++star) {
    // The buttons are added in rating order, which `PrepareLinks` and `Rate` count on. Each sits
    // on the star image itself, so `Rate` can swap the picture through the button's node.
    view.StarButtons.push_back(kit::Pressable(stars.Image("icon_star_empty").Named(Format("Star{0}", star)).Size(144)));
  }
  view.NextButton = kit::Button(dialog, "survey_next_button").Named("Next");
}

void BuildFeedback(SurveyFeedbackWindow& view, ui::Builder ui, const char* question) {
  const auto dialog = Question(ui, question);
  view.InputField = kit::Field(dialog, "survey_placeholder", AnswerLines).Named("Answer");
  view.NextButton = kit::Button(dialog, "survey_send_button").Named("Next");
}

void BuildEnjoy(SurveyPositiveFeedbackWindow& view, ui::Builder& ui) { BuildFeedback(view, ui, "survey_enjoy_text"); }

void BuildDislike(SurveyNegativeFeedbackWindow& view, ui::Builder& ui) {
  BuildFeedback(view, ui, "survey_dislike_text");
}

void BuildDone(SurveyDoneWindow& view, ui::Builder& ui) {
  view.NextButton = kit::Button(Question(ui, "survey_done_text"), "survey_done_button").Named("Next");
}

}  // namespace

void SurveyStep::OnCreate() {
  BaseUIController::OnCreate();
  // The call is virtual, so each step decides what its button does. The builder must have set
  // `NextButton` by now.
  NextButton->Clicked.Subscribe(*this, &SurveyStep::OnNext);
}

Task<> SurveyStep::Show() {
  _completedGameController->SendShow(_statName);
  return BaseUIController::Show();
}

void SurveyStep::GoOnTo(Window next) {
  // Names the step being left: going on from the rating reports "rate" here, and the next window's
  // `Show` then reports "enjoy".
  _completedGameController->SendNext(_statName);
  _viewManager->Show(next, {.withHideCurrent = true});
}

void SurveyRateWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  for (int stars = 0; const auto& button : StarButtons) {
    // Each handler holds its own copy of the number, from 1 for the first star to 5 for the last.
    button->Clicked.Subscribe(*this, [this, rating = ++stars] { Rate(rating); });
  }
}

void SurveyRateWindow::Rate(int stars) {
  _completedGameController->SetStar(stars);
  for (int index = 0; const auto& button : StarButtons) {
    // Redraws all the stars, so a rating can be lowered: after 4, a click on 2 leaves indexes 0
    // and 1 full.
    button->GetNode().Get<ui::Image>().SetSprite(index++ < stars ? "Stars" : "icon_star_empty");
  }
}

void SurveyFeedbackWindow::PrepareLinks() {
  BaseUIController::PrepareLinks();
  // `Changed` reports edits, so the empty field at the start needs this line. Clearing the text
  // later disables the button again.
  NextButton->SetInteractable(false);
  InputField->Changed.Subscribe(*this, [this](const std::string& text) { NextButton->SetInteractable(!text.empty()); });
}

void SurveyNegativeFeedbackWindow::OnNext() {
  _completedGameController->WindowClose();
  GoOnTo(Window::SurveyDone);
}

void SurveyDoneWindow::OnNext() {
  // The last step reports a close instead of a next, and opens nothing after it.
  _completedGameController->SendClose(_statName);
  _viewManager->HideActiveWindow();
}

// Each of these builders sets `NextButton`, and a new step's builder must do the same, because
// `SurveyStep::OnCreate` uses it unchecked.
void RegisterSurveyTemplates(TemplateRegistry& registry) {
  AddView(registry, "SurveyStartWindow", BuildStart);
  AddView(registry, Window::SurveyRateWindow, BuildRate);
  AddView(registry, Window::SurveyPositiveFeedback, BuildEnjoy);
  AddView(registry, Window::SurveyNegativeFeedback, BuildDislike);
  AddView(registry, Window::SurveyDone, BuildDone);
}

}  // namespace bw::UI
