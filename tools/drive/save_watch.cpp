#include "drive/save_watch.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/driver.h"
#include "economy/rewards/reward_enums.h"
#include "engine/core/inject.h"
#include "engine/platform/file_system.h"
#include "services/purchases/purchase_delegate.h"
#include "state/player/save_file.h"
#include "state/player/user_controller.h"

namespace bw::drive {
namespace {

// Enough for a save that waits for the one before it to be written.
constexpr size_t RecordsKept = 16;
constexpr size_t ExcerptBytes = 120;

std::string Held() {
  const Ptr<Core::UserData> user = Resolve<Core::IUserController>().GetState();
  return user ? user->Serialize() : std::string();
}

std::string OnDisk() {
  const Core::SaveFile file(Resolve<IFileSystem>());
  return file.Exists() && file.IsFile() ? file.Read() : std::string();
}

// Where the save first parts from the nearest record that the game held, as a short excerpt of each.
std::string FirstDifference(const std::string& saved, const std::string& held) {
  const size_t at = std::ranges::mismatch(saved, held).in1 - saved.begin();
  const size_t from = at > ExcerptBytes / 2 ? at - ExcerptBytes / 2 : 0;
  return fmt::format("at byte {}, the save holds\n  {}\nwhere the game held\n  {}", at,
                     saved.substr(from, ExcerptBytes), held.substr(from, ExcerptBytes));
}

}  // namespace

void SaveWatch::Begin() {
  _listening.Clear();
  _held.clear();
  _pending.clear();
  _wallet.reset();
  _onDisk = OnDisk();
  Remember(Held());
  Resolve<Core::IPurchaseDelegate>().OnGiveProduct.Subscribe(
      _listening, [this](const std::string& product) { Met("purchase:" + product); });
  ListenToTheWallet();
}

void SaveWatch::BeforeFrame() { Remember(Held()); }

// A new game replaces the record, so the wallet is looked for again after every frame.
void SaveWatch::ListenToTheWallet() {
  const Ptr<Core::UserData> user = Resolve<Core::IUserController>().GetState();
  if (!user || !user->UserCurrencyData || _wallet.lock() == user->UserCurrencyData) return;
  _wallet = user->UserCurrencyData;
  _walletListening.Clear();
  using Currency = Core::CurrencyData::Types;
  user->UserCurrencyData->MoneyAmountChanged.Subscribe(
      _walletListening,
      [this](Currency, int64_t, int64_t, const std::string&, Game::RewardSource source, const std::string&) {
        if (source != Game::RewardSource::NONE) Met(EnumName(source));
      });
}

void SaveWatch::AfterFrame(const Driver& game) {
  ListenToTheWallet();
  Remember(Held());
  if (std::string saved = OnDisk(); saved != _onDisk) {
    ++_saves;
    _onDisk = std::move(saved);
    if (!_onDisk.empty() && std::ranges::find(_held, _onDisk) == _held.end())
      game.Fail("A save holds only a part of what a frame changed: a kill now would keep that part; " +
                FirstDifference(_onDisk, _held.back()));
  }
  for (auto& [kind, framesLeft] : _pending) {
    if (--framesLeft == 0) ++_checked[kind];
  }
  std::erase_if(_pending, [](const auto& pending) { return pending.second <= 0; });
}

std::string SaveWatch::Summary() const {
  std::string summary = fmt::format("saves={} whole", _saves);
  if (!_checked.empty()) summary += ";";
  for (const auto& [kind, count] : _checked) summary += fmt::format(" {}={}", kind, count);
  std::string unmet;
  for (const Game::RewardSource source : EnumValues<Game::RewardSource>()) {
    const std::string name = EnumName(source);
    if (source != Game::RewardSource::NONE && !_checked.contains(name)) unmet += " " + name;
  }
  return summary + (unmet.empty() ? "" : "; not met:" + unmet);
}

void SaveWatch::Remember(std::string record) {
  if (!_held.empty() && _held.back() == record) return;
  _held.push_back(std::move(record));
  if (_held.size() > RecordsKept) _held.pop_front();
}

// A kind met again before its frames are over is looked over from the later meeting.
void SaveWatch::Met(const std::string& kind) { _pending[kind] = FramesAfter; }

}  // namespace bw::drive
