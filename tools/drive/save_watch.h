// Looks at the save on the disk after every frame, as a kill at that moment would leave it. Each record that reaches
// the disk must be one that the game held whole, before or after a frame's work, never one that holds a part of what
// a tap, a claim or a purchase changed. It tallies the kinds of grant and purchase over whose next frames it looked.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/async/scope.h"

namespace bw::Core {
struct UserCurrencyData;
}

namespace bw::drive {

class Driver;

class SaveWatch {
 public:
  // How many frames after a grant or a purchase each count as a moment of a kill.
  static constexpr int FramesAfter = 4;

  // Begins with the game as it stands; again after every start.
  void Begin();
  void BeforeFrame();
  // Fails the driver with what the save holds when it is none of the records that the game held.
  void AfterFrame(const Driver& game);
  // "saves=N whole", then each kind met and how often, then the kinds that the game grants with and were not met.
  std::string Summary() const;

 private:
  void ListenToTheWallet();
  void Remember(std::string record);
  void Met(const std::string& kind);

  Scope _listening, _walletListening;
  std::weak_ptr<Core::UserCurrencyData> _wallet;
  std::deque<std::string> _held;  // the game's last records, newest last
  std::string _onDisk;
  std::map<std::string, int> _pending;  // kind: frames left to look over
  std::map<std::string, int> _checked;  // kind: how many of them had all their frames looked over
  int _saves = 0;
};

}  // namespace bw::drive
