// Three reels of cards, one for each rarity, that are spun for tickets. A reel that stops on a card offers it. The game
// ends when the tickets are spent and nothing is on offer, or when the player leaves.
#pragma once

#include <vector>

#include "run/cards/card_enums.h"
#include "run_ui/minigames/mini_game_window.h"
#include "run_ui/minigames/reel.h"

namespace bw::ui {
class Label;
}

namespace bw::UI {

class CoreSkillItem;

struct RollData {
  int Price = 0;
  // Null for a blank.
  Ptr<Game::CardModel> Model;
};

// An endless reel of ten cells, of which the chance says how many hold a card. A roll always stops on the tenth.
class SlotView final : public Component {
 public:
  struct Parts {
    Ref<Reel> reel;
    Prefab cell;
    Ref<ui::Button> rollSlot;
    Ref<ui::Label> percent, xPrice;
  };

  SlotView(Parts parts, Game::CardRarity rarity) : _parts(std::move(parts)), _rarity(rarity) {}

  // The deck must outlive the reel's rolls.
  void InitSlot(int price, float chance, Game::CardsController& deck);
  int GetPrice() const { return _price; }
  ui::Button& GetRollButton() const { return *_parts.rollSlot; }
  void OnRollClick();

  Event<RollData> RollStarted, RollEnded;

 private:
  using Cards = std::vector<Ptr<Game::CardModel>>;

  // As many cards as the chance gives, then blanks up to `cells`.
  Cards DrawCards(size_t cells) const;
  void SpawnVariants();
  void OnRollEnd();
  void ReinitEntries();

  Parts _parts;
  Game::CardRarity _rarity;
  Game::CardsController* _deck = nullptr;
  int _price = 0;
  float _chance = 0;
  // From the one in the window downwards.
  std::vector<Ref<CoreSkillItem>> _entries;
};

class LuckyMerchant final : public MiniGameWindow {
 public:
  struct Parts {
    // Common, epic and legendary.
    std::vector<Ref<SlotView>> slots;
    Ref<Node> coinsParent;
    Ref<ui::Label> ticketsCountText;
    Ref<ui::Button> back;
  };

  void Bind(Parts parts) { _parts = std::move(parts); }

  Task<> Show() override;
  bool IsAvailable() const override { return !ReadySlots().empty(); }
  // Rolls any reel that can be rolled.
  void CheatRollRandom();

 private:
  void MakeShowAnimation(Sequence& sequence) override;
  void GrantPrize() override;
  void OnRollStarted(const RollData& data);
  void OnRollEnded(const RollData& data);
  void SetTries(int tries);
  void UpdateSlotsButtons(bool interactable);
  std::vector<Ref<SlotView>> ReadySlots() const;

  Parts _parts;
  int _tries = 0;
  RollData _rollData;
};

void BuildLuckyMerchant(LuckyMerchant& view, ui::Builder& ui);

}  // namespace bw::UI
