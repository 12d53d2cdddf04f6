// The pictures of the board's cells. Each has a second look for when the pin has been there, and lights up while a
// move is shown.
#pragma once

#include <map>
#include <string>

#include "engine/async/task.h"
#include "engine/core/ptr.h"
#include "engine/scene/node.h"
#include "run/cells/cell_types.h"

namespace bw {
class Rig;
class SpriteRenderer;
struct Sprite;
}  // namespace bw

namespace bw::Game {

class IBaseCharacterController;

class CellView : public Component {
 public:
  struct Parts {
    Ref<Node> pinRefPoint, bubblePos;
    Ref<SpriteRenderer> view, viewPassed, stepHighlight;
    // Has the clips "idle" and "hit".
    Ref<Rig> finalPointHighlight;
    Game::CellType cellType = Game::CellType::None;
  };

  explicit CellView(Parts parts) : _parts(std::move(parts)) {}

  // Both in the world.
  Vec2 PinPosition() const { return _parts.pinRefPoint->Position(); }
  Vec2 BubblePos() const { return _parts.bubblePos->Position(); }
  // What its tile covers, in the world.
  Rect TileArea() const;
  // Which tooltip explains it.
  Game::CellType CellType() const { return _parts.cellType; }
  bool IsPassed() const;

  // Where a waiting enemy stands; null but for the cells of enemies.
  virtual Node* SpawnPoint() const { return nullptr; }
  virtual void SetPassed(bool passed);
  virtual void UpdateView(const std::string& /*viewType*/) {}
  void UpdateSortingOrder(int sortingOrder);

  Task<> PlayEnableHighlightAnimAsync(bool isFinalStep);
  Task<> PlayDisableHighlightAnimAsync();

  // The enemy that waits here.
  Ptr<IBaseCharacterController> CharacterController;

 protected:
  void OnCreate() override { InitDefault(); }
  virtual void InitDefault();

  Parts _parts;

 private:
  Task<> FadeStepHighlight(float alpha, float seconds);
};

// The icon on a cell before and after the pin has been there. Either may be missing.
struct CellIconView {
  void SetPassed(bool isPassed) const;
  void Hide() const;

  Ref<Node> icon, iconPassed;
};

// It begins passed, and its first picture stays.
class StartCellView final : public CellView {
 public:
  using CellView::CellView;
  void SetPassed(bool passed) override;

 private:
  void InitDefault() override;
};

// A cell whose icon is always the same.
class IconCellView : public CellView {
 public:
  IconCellView(Parts parts, CellIconView icon) : CellView(std::move(parts)), _icon(std::move(icon)) {}
  void SetPassed(bool passed) override;

 private:
  CellIconView _icon;
};

using EventHealCellView = IconCellView;
using EventCellView = IconCellView;
using ElixirCellView = IconCellView;

BW_ENUM(ChangeStatType, IncreaseAttack, DecreaseAttack, IncreaseDefense, DecreaseDefense, IncreaseHp, DecreaseHp,
        AddExp, AddGold);
using ChangeStatIconsDictionary = std::map<ChangeStatType, CellIconView>;

// Its view type is the name of a `ChangeStatType`; anything else counts as the first.
class ChangeStatsCellView final : public CellView {
 public:
  ChangeStatsCellView(Parts parts, ChangeStatIconsDictionary icons)
      : CellView(std::move(parts)), _icons(std::move(icons)) {}
  void UpdateView(const std::string& viewType) override;
  void SetPassed(bool passed) override;

 private:
  void InitDefault() override;

  ChangeStatIconsDictionary _icons;
  CellIconView _iconView;
};

BW_ENUM(MiniGameIconType, Chest, Book);
using MiniGameIconsDictionary = std::map<MiniGameIconType, CellIconView>;

// A chest for the games of gold, and for the view type "Book" a book, on a tile of its own, for those of skills.
class MiniGameCellView final : public CellView {
 public:
  MiniGameCellView(Parts parts, const Sprite* bookTile, MiniGameIconsDictionary icons);
  void UpdateView(const std::string& viewType) override;
  void SetPassed(bool passed) override;

 private:
  void InitDefault() override;

  const Sprite *_chestTile, *_bookTile;
  MiniGameIconsDictionary _icons;
  CellIconView _iconView;
};

// Its passed picture goes over the first. Only an ordinary enemy has an icon: the others stand on their cells.
class EnemyCellView final : public CellView {
 public:
  EnemyCellView(Parts parts, Node& spawnPoint, CellIconView icon)
      : CellView(std::move(parts)), _spawnPoint(spawnPoint), _icon(std::move(icon)) {}
  Node* SpawnPoint() const override { return _spawnPoint.Get(); }
  void SetPassed(bool passed) override;

 private:
  Ref<Node> _spawnPoint;
  CellIconView _icon;
};

using BattleEnemyCellView = EnemyCellView;
using BattleMiniBossCellView = EnemyCellView;
using BattleBossCellView = EnemyCellView;

}  // namespace bw::Game
