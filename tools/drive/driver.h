// The real game on the headless platform, played from code. Touches go through the real hit test and input gate;
// nothing is drawn but for `Shot`. Only one can live at a time; while it does, `Resolve<T>()` gives the game's
// services.
//
// A node is named by its own name, or as "Ancestor/Name" to tell it from others. Points are screen pixels from the top
// left, as in a shot. Times are seconds of unscaled game time.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/programs.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace bw {
class HeadlessDevice;
}

namespace bw::drive {

class SaveWatch;

// The game did not do what was expected of it.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  bw::Program Program = ReleaseGame();
  std::filesystem::path Data;  // The game's folder; when empty, a temporary one.
  uint64_t Seed = 1;
  int Width = 540, Height = 1200;
  bool Offline = false;
  // Draws every frame offscreen, as a window would; otherwise only shots are drawn.
  bool Draws = false;
  bool EchoLog = false;
  // Off, the game plays as for someone who has seen them all.
  bool Tutorials = false;
  std::string Language = "English";  // The device's.
};

class Driver {
 public:
  static constexpr double Patience = 60;

  // Starts the game; its first frame is still to come.
  explicit Driver(Options options = {});
  // Quits as a player would, so that all is saved.
  ~Driver();

  // Quits, and starts again on the same folder. `meanwhile` runs while there is no game.
  void Restart(const std::function<void()>& meanwhile = {});

  // Time

  void Step(int frames = 1);
  // Runs after every frame from now on, in place of any earlier check; a `Failure` that it throws ends the play.
  void CheckEachFrame(std::function<void()> check) { _eachFrame = std::move(check); }
  void Wait(double seconds);
  void Until(std::string_view name, double patience = Patience);
  void UntilGone(std::string_view name, double patience = Patience);
  // `awaited` completes "Waited in vain for".
  void Until(const std::function<bool()>& condition, std::string_view awaited, double patience = Patience);
  void MoveClock(double seconds);
  void SetOffline(bool isOffline);
  // Runs the simulator until it has written a report.
  void FinishSimulation();
  double Seconds() const;

  // Touch

  // Gives the target a few seconds to slide in or be uncovered, and fails when it still cannot be tapped.
  void Tap(std::string_view name);
  // Taps only what can be tapped right now.
  bool TryTap(std::string_view name);
  bool TryTap(const Node& node);
  bool CanTap(std::string_view name) const;
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Type(std::string text);
  // Where the last tap or drag went, on the screen from the bottom left: what the player sees of what it was aimed at
  // (what that draws, or its rectangle), where it still stands, or the point where it went down; nothing before the
  // first.
  std::optional<Rect> LastTapped() const;

  // Sight

  // Visible nodes only, in tree order.
  std::vector<Node*> FindAll(std::string_view name) const;
  Node* Find(std::string_view name) const;
  bool IsVisible(std::string_view name) const { return Find(name) != nullptr; }
  std::unordered_set<std::string> VisibleNames() const;
  // What the first label on or below that node reads.
  std::string TextOf(std::string_view name) const;
  std::string Tree() const;
  void Shot(const std::filesystem::path& file);
  const DrawList& BuildFrame();

  // Trouble

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors();
  void FailOnLoggedErrors();
  // Throws a `Failure` that also tells what is open and what was last logged.
  [[noreturn]] void Fail(std::string_view reason) const;

  // From now on, and across restarts, every frame fails when the save on the disk holds a part of a frame's work.
  void WatchSaves();
  const SaveWatch* Watch() const { return _watch.get(); }

  Application& App();
  HeadlessDevice& Device();
  const std::filesystem::path& Folder() const { return _options.Data; }
  uint64_t Seed() const { return _options.Seed; }

 private:
  struct Surroundings;
  struct Life;

  void TapScreen(Vec2 position);

  Options _options;
  std::unique_ptr<Surroundings> _surroundings;
  std::unique_ptr<Life> _life;
  std::unique_ptr<SaveWatch> _watch;
  Ref<const Node> _tapped;
  std::optional<Rect> _tappedArea;
  int64_t _frames = 0;
  std::function<void()> _eachFrame;
};

}  // namespace bw::drive
