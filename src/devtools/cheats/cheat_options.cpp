// The options of the cheat console, tab by tab.
#include <limits>

#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_controller.h"
#include "economy/offers/offers_controller.h"
#include "engine/async/loop.h"
#include "engine/scene/node.h"
#include "engine/sdk/ads_sdk.h"
#include "net/time/server_controller.h"
#include "run/cards/card_model.h"
#include "run/level/level_data.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configurator.h"
#include "state/player/user_data.h"

namespace bw::Core {
namespace {

using enum Categories;
using Currency = CurrencyData::Types;
using Game::StatName;

// The upper bound is the largest float, so in practice there is none; the + and - keys move by
// 100.
constexpr NumberLimits WalletLimits{0, std::numeric_limits<float>::max(), 100};
constexpr int DefaultExp = 100;

// Hard currency is not in this table: "Gold Amount" has a row of its own, which must tell a run's
// money from the wallet.
constexpr std::pair<const char*, Currency> WalletOptions[] = {
    {"Scrolls Amount", Currency::Scrolls},
    {"Runes Amount", Currency::Runes},
    {"Silver Keys Amount", Currency::SilverKeys},
    {"Golden Keys Amount", Currency::GoldKeys},
    {"Gems Amount", Currency::Gems},
    {"Energy Amount", Currency::Energy},
};

// Gives the tab a stat is listed under and the limits of its row. AttackCount, for example, goes
// to the additional stats with a range of 1 to 1000 in steps of 1, while CurrentRage goes to the
// rage tab with 0 to 1 in steps of 0.1.
std::pair<Categories, NumberLimits> PlaceOf(StatName stat) {
  constexpr NumberLimits Amount{0, 10'000'000, 1000}, Factor{0, 10'000, 0.1f}, Count{1, 1000, 1}, Share{0, 1, 0.1f};
  using enum StatName;
  switch (stat) {
    case CritChance:
    case CritDamage:
    case Evasion:
    case CounterAttack: return {_06_AdditionalStats, Factor};
    case SpellDamage:
    case CounterAttackDamage:
    case MaxShield:
    case CurrentShield: return {_06_AdditionalStats, Amount};
    case ComboAttackDamage:
    case AttackCount: return {_06_AdditionalStats, Count};
    case ComboAttack: return {_06_AdditionalStats, Share};
    case RageChargeAttack:
    case CurrentRage:
    case RageChargeStart: return {_07_Rage, Share};
    case RageDamage: return {_07_Rage, Amount};
    // A stat not named above lands here, so a new enum value gets a row without any change to this
    // switch, though with the coarse step of 1000.
    default: return {_05_Stats, Amount};
  }
}

}  // namespace

void CheatController::Add(Categories category, std::string name, std::function<void()> action) {
  AddMethodOption(*_cheatOptions, std::move(name), std::move(action), category);
}

// The action runs before the window closes. The lambda keeps its own copy of it, since the button
// is pressed long after this call has returned.
void CheatController::AddClosing(Categories category, std::string name, std::function<void()> action) {
  Add(category, std::move(name), [this, action] {
    action();
    CloseDebugWindow();
  });
}

void CheatController::AddSystemOptions() {
  AddClosing(_00_Temp, "Start Level 1", [this] { _actions->StartLevel("first_run_level"); });
  AddClosing(_00_Temp, "Start Level 2", [this] { _actions->StartLevel("first_run_v2_level"); });
  Add(_01_System, "Drop state", [this] { _actions->DropState(); });
  AddClosing(_01_System, "Copy UserID", [this] { _actions->CopyUserId(); });
  AddClosing(_01_System, "Copy State", [this] { _actions->CopyState(); });
  AddValueOption<float>(*_cheatOptions, "Game Speed", Time::Scale, Time::SetScale, _01_System);
  // The offset is cut to whole minutes for display. The server controller is resolved at each read
  // and write, so nothing is held between them.
  AddValueOption<int>(
      *_cheatOptions, "Time offset in minutes",
      [] { return static_cast<int>(Resolve<IServerController>().CheatOffset()); },
      [](int minutes) { Resolve<IServerController>().SetCheatOffset(minutes); }, _01_System);
  Add(_01_System, "Clear user daily quest state", [this] { _actions->ClearUserDailyQuestState(); });
  // Without a run there is no time config to change, so the row is left out. Both lambdas hold the
  // run found here and do not look it up again.
  if (const auto run = _actions->RunData()) {
    AddValueOption<float>(
        *_cheatOptions, "Fight Speed", [run] { return run->TimeConfig.TimeMultiplier(); },
        [run](float speed) { run->TimeConfig.SetTimeMultiplier(speed); }, _01_System);
  }
  // Uses the plain Add because ToggleAutoPlay is itself told, by its argument, to close the
  // window.
  Add(_01_System, "Toggle AutoPlay", [this] { ToggleAutoPlay(true); });
  AddClosing(_01_System, "Old Cheats", [this] { SetActive(_oldCheatPanel, true); });
}

// What is entered for the wallet is added to it; only a run's money is replaced.
void CheatController::AddResourceOptions() {
  // Reads the balance at each call, so a row that uses it follows the wallet while the console is
  // open.
  const auto balanceOf = [this](Currency type) {
    return static_cast<int>(_actions->User().UserCurrencyData->GetValue(type));
  };
  // In a run outside the meta scene the difference is added: with 300 in hand, entering 500 adds
  // 200 and entering 100 adds -200. Otherwise nothing is subtracted and the full 500 is added. The
  // sum is done in 64 bits, so subtracting the run's money cannot overflow an int.
  const auto run = _actions->RunData();
  AddValueOption<int>(
      *_cheatOptions, "Gold Amount", [=] { return run ? run->LevelState.Money() : balanceOf(Currency::Hard); },
      [=, this](int amount) {
        const bool replaces = run && !Resolve<ISceneFlowManager>().CurrentSceneIsMeta();
        _actions->AddGold(int64_t{amount} - (replaces ? run->LevelState.Money() : 0));
      },
      _02_Resources, WalletLimits);

  for (const auto& [name, type] : WalletOptions) {
    AddValueOption<int>(
        *_cheatOptions, name, [=] { return balanceOf(type); },
        [=, this](int amount) { _actions->AddCurrency(type, amount); }, _02_Resources, WalletLimits);
  }
}

void CheatController::AddHeroOptions() {
  // The row and the button share this number, and the shared pointer keeps it alive after the
  // method returns. Typing 250 only stores it; the hero gets it when "Add Exp" is pressed.
  const auto exp = std::make_shared<int>(DefaultExp);
  AddValueOption<int>(*_cheatOptions, "Exp", [=] { return *exp; }, [=](int amount) { *exp = amount; }, _03_Hero);
  AddClosing(_03_Hero, "Add Exp", [=, this] { _actions->AddExp(*exp); });
  AddClosing(_03_Hero, "Full Heal", [this] { _actions->FullHeal(); });
  AddClosing(_03_Hero, "Max HP & Def", [this] { _actions->MaxHpAndDef(); });
}

void CheatController::AddGameplayOptions() {
  const UserGameData& progress = *_actions->User().GameData;
  const int count = static_cast<int>(progress.LocationsData.size());
  // Counted from 1 for the reader, while the game counts from 0: index 4 is shown as 5, and "Set
  // Location" takes the 1 off again.
  const auto number = std::make_shared<int>(progress.CurrentLocationIndex + 1);
  // The number is brought into range as it is entered: with 12 locations, 50 becomes 12 and 0
  // becomes 1. Taking the minimum first and the maximum last gives 1 even if the list is empty, a
  // case std::clamp does not allow.
  AddValueOption<int>(
      *_cheatOptions, Format("Location Index (1-{0})", count), [=] { return *number; },
      [=](int value) { *number = std::max(std::min(value, count), 1); }, _04_Gameplay);
  AddClosing(_04_Gameplay, "Set Location", [=, this] { _actions->SetLocation(*number - 1); });
  AddClosing(_04_Gameplay, "Win", [this] { _actions->Win(); });
  AddClosing(_04_Gameplay, "Lose", [this] { _actions->Lose(); });
  // The label is chosen once, when the options are made, and names the change that a press will
  // bring. The button closes the console, so the label does not stay up after the switch.
  const bool isDisabled = Resolve<IConfigurator>().AdditionalContent.DisableEnemyDef;
  AddClosing(_04_Gameplay, isDisabled ? "Enable DEF" : "Disable DEF", [this] { _actions->DisableEnableDef(); });
}

void CheatController::AddStatOptions() {
  // Stats belong to a hero, so without one their rows are left out altogether, and a tab that
  // holds nothing else does not appear.
  if (!_actions->Hero()) return;
  for (const StatName stat : EnumValues<StatName>()) {
    const auto [category, limits] = PlaceOf(stat);
    AddValueOption<float>(
        *_cheatOptions, EnumName(stat), [=, this] { return _actions->Stat(stat); },
        [=, this](float value) { _actions->SetStat(stat, value); }, category, limits);
  }
}

// A press moves a card from one list to the other, so the options are prepared again straight
// after it. The buttons leave the console open, which lets several cards be changed in a row. Each
// lambda keeps its own copy of the id and does not depend on the card lists read here.
void CheatController::AddSkillOptions() {
  for (const auto& card : _actions->VacantCards()) {
    Add(_08_VacantSkills, card->Id, [this, id = card->Id] {
      _actions->AddCard(id);
      PrepareCheats();
    });
  }
  for (const auto& card : _actions->HeldCards()) {
    Add(_09_ActiveSkills, card->Id, [this, id = card->Id] {
      _actions->RemoveCard(id);
      PrepareCheats();
    });
  }
}

void CheatController::AddOtherOptions() {
  Add(_11_Equip, "Add all equip", [this] { _actions->AllEquip(); });
  Add(_11_Equip, "Merge all equip", [this] { _actions->MergeAllEquip(); });
  // Until the ads SDK is initialised a press does nothing.
  Add(_12_Ad, "Mediation Debugger ", [] {
    if (auto& ads = Resolve<IRewardedAdsSdk>(); ads.IsInitialized()) ads.ShowMediationDebugger();
  });
}

void CheatController::AddOfferOptions() {
  const LazyInject<Game::OffersController> offers;
  // With no offers controller in the present scope there is nothing to list, so no offer buttons
  // are made.
  if (!offers) return;
  for (const auto& offer : offers->Offers()) Add(_13_Offers, offer->Id, [=] { offers->ForceOffer(offer); });
}

}  // namespace bw::Core
