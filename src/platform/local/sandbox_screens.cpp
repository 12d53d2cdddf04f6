/*
 * Shows two full-screen sandbox screens, a purchase sheet and an ad card with a countdown, and
 * turns the player's choice into the bool that a task returns. Both entry points open a node on
 * the loading canvas, build their controls in it and subscribe the clicks to a TaskSource that the
 * coroutine then awaits. The handlers hold their own copy of that source. A Finally takes the
 * screen down again on every way out.
 */
#include "platform/local/sandbox_screens.h"

#include <cmath>

#include "engine/async/wait.h"
#include "engine/core/finally.h"
#include "engine/rig/rig.h"
#include "engine/sdk/store_sdk.h"
#include "state/locale/localization.h"
#include "ui/input/custom_input_module.h"
#include "ui/kit/kit.h"
#include "ui/views/views_installer.h"

namespace bw {
namespace {

constexpr float AdSeconds = 3;
constexpr float TickSize = 110;

struct StoreSheet {
  Ref<ui::Button> cancel, buy;
};

struct AdCard {
  Ref<ui::Button> close;
  Ref<ui::Slider> progress;
  Ref<ui::Label> status;
  Ref<Node> earned;
};

// The title and description arrive already worded, so they go through Raw, while the other texts
// are given as terms.
StoreSheet BuildStoreSheet(ui::Builder ui, const StoreProduct& product, const std::string& picture) {
  auto dialog =
      kit::Dialog(ui, {.title = "Sandbox_store_title", .dim = true, .ribbon = kit::RibbonColor::Teal, .popIn = false});
  auto listing = kit::PanelRow(dialog, kit::Surface::Inset);
  listing.Image(picture).Named("Picture").Size(150);
  auto words = listing.Column().Grow();
  kit::Text(words, kit::Raw(product.Title), theme::Heading.Aligned(ui::Left)).Named("Name");
  kit::Text(words, kit::Raw(product.Description), theme::Caption.Aligned(ui::Left)).Named("Description");
  listing.Label(product.PriceString, theme::Subtitle.Colored(theme::Gold));
  kit::Body(dialog, "Sandbox_store_notice");
  auto row = dialog.Row({.gap = theme::Gap});
  return {.cancel = kit::Button(row, "Sandbox_store_cancel", kit::Quiet).Named("Cancel"),
          .buy = kit::Button(row, "Sandbox_store_buy").Named("Buy")};
}

AdCard BuildAdCard(ui::Builder ui) {
  kit::Backdrop(ui);
  kit::Tag(ui, "Sandbox_ad_tag", theme::Violet).At(ui::TopLeft, {theme::Margin, -100});

  auto show = ui.Box().Size(900).Around(ui::Center, {0, 260});
  kit::Rays(show, 1200, theme::Sky);
  kit::Glow(show, 900, theme::Sky);
  show.Box().Around(ui::Center, {0, -300}).Scale(1.7f).Add<Rig>("hero");

  auto words = ui.Column({.gap = theme::Gap}).Width(880).Around(ui::Center, {0, -440});
  kit::Text(words, "Sandbox_ad_title", theme::Title);
  kit::Text(words, "Sandbox_ad_notice", theme::LightBody);
  words.Space(theme::Gap);
  auto bar = kit::Bar(words, theme::Lime, 72);
  // Built hidden: ShowAd reveals it once the countdown has run out.
  auto earned = bar.Image("icon_tick").Size(TickSize).Around(ui::Right).Hidden().Named("RewardEarned");
  return {.close = kit::CloseButton(ui).At(ui::TopRight, {-theme::Margin, -70}),
          .progress = bar,
          .status = bar.Find("Value"),
          .earned = earned};
}

Ref<Node> Open(std::string name) {
  const ui::Builder screen = ui::Builder(Resolve<UI::LoadingCanvas>().GetNode()).Box(std::move(name));
  screen.Add<UI::CustomInputObject>();  // a real one would be out of the reach of the game's input gate too
  return screen;
}

void Close(const Ref<Node>& screen) {
  if (screen) screen->Destroy();
}

}  // namespace

// Both arguments are taken by value: the coroutine keeps them in its frame while it waits for a
// click.
Task<bool> SandboxScreens::AskToBuy(StoreProduct product, std::string picture) {
  const Ref<Node> screen = Open("StoreSheet");
  const Finally closeScreen([&] { Close(screen); });
  const StoreSheet sheet = BuildStoreSheet(*screen, product, picture);
  const TaskSource<bool> answer;
  sheet.buy->Clicked.Subscribe(*screen, [answer] { answer.SetResult(true); });
  sheet.cancel->Clicked.Subscribe(*screen, [answer] { answer.SetResult(false); });
  co_return co_await answer;
}

// It counts unscaled time: a paused or sped-up run does not change how long an ad is.
Task<bool> SandboxScreens::ShowAd() {
  const Ref<Node> screen = Open("AdCard");
  const Finally closeScreen([&] { Close(screen); });
  const AdCard card = BuildAdCard(*screen);
  const TaskSource<> closed;
  card.close->Clicked.Subscribe(*screen, [closed] { closed.SetResult(); });

  // With 3 seconds left the bar stands at 0 and the text says 3; at 1.5 left the bar is at 0.5 and
  // the text, rounded up, says 2. The text therefore never reaches 0 while the loop runs.
  for (float left = AdSeconds; left > 0; left -= Time::UnscaledDelta()) {
    card.progress->SetValue(1 - left / AdSeconds);
    card.status->SetText(Localize("Sandbox_ad_countdown", static_cast<int>(std::ceil(left))));
    co_await NextFrame();
    // Tested before the frame's time is taken off, so a close in the very last frame of the
    // countdown still earns nothing.
    if (closed.Done()) co_return false;
  }
  // The loop's last pass drew the bar with some time left, so the full bar has to be set here.
  card.progress->SetValue(1);
  card.status->SetText(Localize("Sandbox_ad_earned"));
  card.status->SetMargins({0, 0, TickSize / 2, 0});  // the words shrink to keep clear of the tick
  card.earned->SetActive(true);
  co_await closed;
  co_return true;
}

}  // namespace bw
