/*
 * Fills the panel from its model and turns each tap into a call on that model. The Ways table
 * drives both ends: the builder makes a row for each entry, and PrepareLinks ties that row's
 * button to the entry's method. HandleArguments then shows only the rows whose flags the model
 * carries. The handlers read Argument at the time of the tap, so they serve a later model without
 * being subscribed again.
 */
#include "home_ui/offers/not_enough_resources_panel.h"

#include "state/locale/localization.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_tile.h"

namespace bw::UI {
namespace {

using Model = Game::NotEnoughResourcesModel;
using Currency = Model::Currency;

// Flag is both the bit that shows the row and its key in the parts map, so each entry needs a bit
// of its own. Name is the button's node name, Term the text key.
struct Way {
  Model::Buttons Flag;
  const char *Name, *Icon, *Term;
  void (Model::*Take)() const;
};

// Shop and Chests end in the same call and differ only in how their rows look and when they show.
constexpr Way Ways[]{
    {Model::Shop, "GoToShop", "tab_shop", "resourceWindow_way_shop", &Model::GoToShop},
    {Model::Chests, "GoToChests", "ChestReward", "resourceWindow_way_chests", &Model::GoToShop},
    {Model::Battle, "GoToBattle", "icon_sword", "resourceWindow_way_battle", &Model::GoToBattle},
    {Model::Achievements, "GoToAchievements", "mechanic_daily_quests", "resourceWindow_way_achievements",
     &Model::GoToAchievements},
};

// Read with at(), which throws for a missing key, so a currency must be listed here before a model
// may name it.
const std::map<Currency, const char*> CurrencyNames{
    {Currency::Hard, "resourceWindow_gold"},   {Currency::Runes, "resourceWindow_runes"},
    {Currency::Gems, "resourceWindow_gems"},   {Currency::Scrolls, "resourceWindow_scrolls"},
    {Currency::SilverKeys, "key_silver_text"}, {Currency::GoldKeys, "key_gold_text"},
};

}  // namespace

void NotEnoughResourcesPanel::PrepareLinks() {
  BaseUIController::PrepareLinks();
  for (const Way& way : Ways) {
    // The lambda holds a reference to the table entry, which outlives it because Ways is a
    // constant with static storage.
    _parts.ways.at(way.Flag)->FindInChildren<ui::Button>()->Clicked.Subscribe(
        *this, [this, &way] { std::invoke(way.Take, *Argument); });
  }
  _parts.offer->BuyButton().Clicked.Subscribe(*this, [this] { Argument->BuyResourceOffer(); });
  _parts.close->Clicked.Subscribe(*this, [this] { Argument->DeclineAndClose(); });
}

void NotEnoughResourcesPanel::HandleArguments(Ptr<Model> model) {
  Argument = model;
  _parts.resourceIcon->SetSprite(CurrencyIcon(model->CurrencyType));
  _parts.resourceName->SetText(Localize(CurrencyNames.at(model->CurrencyType)));
  _parts.currentAmount->SetText(Format("{0} {1}", Localize("resourceWindow_current_text"), model->CurrentAmount));
  // Flags combine as bits: a model with Shop and Battle set shows those two rows and hides the
  // others.
  for (const auto& [flag, way] : _parts.ways) SetActive(way, (model->ButtonFlags & flag) != 0);

  SetActive(_parts.offer, model->ResourceOffer != nullptr);
  // Init takes a reference, so it is called only when there is an offer; otherwise the card is
  // hidden with its earlier contents.
  if (model->ResourceOffer) _parts.offer->Init(*model->ResourceOffer);
}

void BuildNotEnoughResourcesPanel(NotEnoughResourcesPanel& view, ui::Builder& ui) {
  const auto dialog = kit::Dialog(ui, {.title = "resourceWindow_title", .close = true, .dim = true, .width = 1000});
  NotEnoughResourcesPanel::Parts parts{.close = dialog.Find("Close")};

  const auto wallet = dialog.Row({.gap = theme::Gap});
  parts.resourceIcon = wallet.Image("Gold").Size(160);
  const auto words = wallet.Column().FitWidth();
  parts.resourceName = words.Label("", theme::Heading.Aligned(ui::Left).Wrapped(false)).Named("ResourceName");
  parts.currentAmount = words.Label("", theme::Body.Aligned(ui::Left).Wrapped(false)).Named("CurrentAmount");

  for (const Way& way : Ways) {
    const auto row = kit::PanelRow(dialog);
    row.Image(way.Icon).Size(120);
    kit::Text(row, way.Term, theme::Body.Aligned(ui::Left)).Grow();
    kit::Button(row, "resourceWindow_go", kit::Blue).Named(way.Name).MinSize(0, 0).Width(200);
    // The whole row is kept, not just its button, so that hiding it takes the icon and the text
    // away too.
    parts.ways[way.Flag] = row;
  }
  parts.offer = OfferCard(dialog);
  view.Bind(std::move(parts));
}

}  // namespace bw::UI
