/*
 * Runs the game frame by frame on a headless platform and acts on it through touches and typed
 * text. Searches go through the visible nodes, a tap aims at a node found that way, and Step is
 * what lets the game answer, so anything that waits does so by stepping. Time is the number of
 * frames stepped, not the time of day. The platform and application are replaced by a restart,
 * while the log record, the scratch folder and the frame count carry on.
 */
#include "drive/driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/log_record.h"
#include "drive/save_watch.h"
#include "drive/sight.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "platform/headless/headless.h"
#include "platform/posix/temp_folder.h"
#include "tutorial/tutorial_controller.h"

namespace bw::drive {
namespace {

constexpr double TapPatience = 5;
// Seven days of game time, or 604,800 s, counted in frames like the other limits.
constexpr double SimulationPatience = 7 * 24 * 3600;
constexpr int PressFrames = 3, DragFrames = 15;

// Callers measure y from the top, the game from the bottom. On a screen 1000 high, 100 becomes
// 900. The same sum turns it back, which Tree relies on.
Vec2 FromTopLeft(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

// Matches a plain name, or a path whose last part is the node and whose earlier parts are
// ancestors in that order. Other nodes may lie between: "A/C" finds C in A/B/C. Each call strips
// one part from the end and looks for the rest further up.
bool IsNamed(const Node& node, std::string_view name) {
  if (node.Name() == name) return true;
  const size_t slash = name.rfind('/');
  if (slash == name.npos || node.Name() != name.substr(slash + 1)) return false;
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent())
    if (IsNamed(*ancestor, name.substr(0, slash))) return true;
  return false;
}

// What the player sees of a node: what it draws, or else its rectangle.
std::optional<Rect> SeenArea(const Node& node) {
  const auto drawn = ui::DrawnScreenArea(node);
  return drawn ? drawn : ScreenArea(node);
}

// Works inside the initialiser of App, so that the preferences and the language are set before the
// application is constructed and can read them.
Headless& WithPreferences(Headless& platform, const Options& options) {
  platform.Preferences().SetInt(Game::TutorialEnabledKey, options.Tutorials);
  platform.Device().Described.Language = options.Language;
  return platform;
}

}  // namespace

// What outlasts a restart.
struct Driver::Surroundings {
  std::optional<TempFolder> Scratch;
  std::optional<ConsoleLog> Echo;
  LogRecord Record;
};

// One launch of the game, from start to quit. Platform is declared before App because App is built
// on it, and so is destroyed after it.
struct Driver::Life {
  explicit Life(const Options& options)
      : Platform({options.Data, options.Seed, options.Width, options.Height, options.Offline, options.Draws}),
        App(WithPreferences(Platform, options), options.Program) {}
  ~Life() {
    // Quitting may need more frames, so the application gets a way to step them while both members
    // still exist.
    App.Quit([this] { Platform.Step(App); });
  }

  Headless Platform;
  Application App;
};

Driver::Driver(Options options) : _options(std::move(options)), _surroundings(std::make_unique<Surroundings>()) {
  // The folder must be settled before Life is built from the options. A scratch folder belongs to
  // the surroundings, so a restart finds the same saved data.
  if (_options.Data.empty()) _options.Data = _surroundings->Scratch.emplace().Path();
  if (_options.EchoLog) _surroundings->Echo.emplace();
  _life = std::make_unique<Life>(_options);
}

Driver::~Driver() = default;

// The old game has quit completely before the callback runs, and the new one doesn't exist yet.
// The callback may therefore work on the files, but must not call any method here that needs the
// running game.
void Driver::Restart(const std::function<void()>& meanwhile) {
  _life.reset();
  if (meanwhile) meanwhile();
  ++_options.Seed;  // Or the second life would roll the dice, and draw the identifiers, of the first.
  _life = std::make_unique<Life>(_options);
  // The watch outlives the old game, so it has to begin afresh with the new one.
  if (_watch) _watch->Begin();
}

Application& Driver::App() { return _life->App; }
HeadlessDevice& Driver::Device() { return _life->Platform.Device(); }

// Nothing happens for zero or fewer frames. The watch is told once before the whole batch, but
// after each frame in it. The frame count rises after the callbacks, so Seconds() inside them
// doesn't yet include the frame just played.
void Driver::Step(int frames) {
  if (_watch && frames > 0) _watch->BeforeFrame();
  for (; frames > 0; --frames, ++_frames) {
    _life->Platform.Step(App());
    if (_watch) _watch->AfterFrame(*this);
    if (_eachFrame) _eachFrame();
  }
}

void Driver::WatchSaves() {
  if (!_watch) _watch = std::make_unique<SaveWatch>();
  _watch->Begin();
}

// Rounds to whole frames, so a wait of less than half a frame steps none.
void Driver::Wait(double seconds) { Step(RoundToInt(seconds / Headless::FrameSeconds)); }
double Driver::Seconds() const { return static_cast<double>(_frames) * Headless::FrameSeconds; }
// Moves the platform's clock alone: no frame is played, and Seconds() stays as it was.
void Driver::MoveClock(double seconds) { _life->Platform.Clock().Advance(seconds); }
void Driver::SetOffline(bool isOffline) { _life->Platform.SetOffline(isOffline); }

void Driver::Until(std::string_view name, double patience) {
  Until([&] { return IsVisible(name); }, name, patience);
}

void Driver::UntilGone(std::string_view name, double patience) {
  Until([&] { return !IsVisible(name); }, fmt::format("{} to go", name), patience);
}

// The condition is tested before the deadline, so one that already holds costs no frame, and one
// that comes true on the last frame still counts. It is called once a frame and may itself act on
// the game.
void Driver::Until(const std::function<bool()>& condition, std::string_view awaited, double patience) {
  for (const double deadline = Seconds() + patience; !condition(); Step())
    if (Seconds() >= deadline) Fail(fmt::format("Waited {} s in vain for {}", patience, awaited));
}

void Driver::FinishSimulation() {
  const auto& files = Resolve<IFileSystem>();
  const std::string folder = files.GameFolder() + "/Reports";
  const auto reports = [&] { return files.FolderExists(folder) ? files.List(folder).size() : 0; };
  const double deadline = Seconds() + SimulationPatience;
  // Reports from earlier simulations may be there already, so the wait is for their number to
  // change, and then for the application to finish its work.
  for (const size_t before = reports(); reports() == before || App().IsBusy(); Wait(1)) {
    FailOnLoggedErrors();
    if (Seconds() >= deadline) Fail("The simulator wrote no report");
  }
}

// Tries again each frame, since a node may still be moving or covered. Only after the last failed
// try does it look up what stood in the way, for the message.
void Driver::Tap(std::string_view name) {
  for (const double deadline = Seconds() + TapPatience; !TryTap(name); Step()) {
    if (Seconds() < deadline) continue;
    const Node* node = Find(name);
    Fail(fmt::format("Cannot tap {}: {}", name, node ? AimAt(*node).Obstacle : "nothing of that name is visible"));
  }
}

bool Driver::TryTap(std::string_view name) {
  // Goes through the matches in order and stops at the first that takes the tap; a covered one
  // doesn't keep a later one from being tried.
  return std::ranges::any_of(FindAll(name), [this](const Node* node) { return TryTap(*node); });
}

bool Driver::TryTap(const Node& node) {
  const Aim aim = AimAt(node);
  if (!aim) return false;
  _tapped = node;
  // The area is noted before the touch, because the tap may close or move the very node it hits.
  _tappedArea = SeenArea(node).value_or(Rect{aim.Position.x, aim.Position.y, 0, 0});
  TapScreen(aim.Position);
  return true;
}

bool Driver::CanTap(std::string_view name) const {
  return std::ranges::any_of(FindAll(name), [](const Node* node) { return static_cast<bool>(AimAt(*node)); });
}

void Driver::TapAt(Vec2 point) {
  const Vec2 position = FromTopLeft(point);
  _tapped = nullptr;
  _tappedArea = Rect{position.x, position.y, 0, 0};
  TapScreen(position);
}

std::optional<Rect> Driver::LastTapped() const {
  // A node still active is measured again, as it may have moved since. Otherwise the area noted at
  // the time of the tap stands in.
  const auto area = _tapped && _tapped->ActiveInHierarchy() ? SeenArea(*_tapped) : std::nullopt;
  return area ? area : _tappedArea;
}

// Takes the game's own coordinates, with y from the bottom. The press is held for three frames,
// and one more lets the game handle the release.
void Driver::TapScreen(Vec2 position) {
  App().Feed(Touch{TouchPhase::Down, position});
  Step(PressFrames);
  App().Feed(Touch{TouchPhase::Up, position});
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  _tapped = nullptr;
  _tappedArea = Rect{FromTopLeft(from).x, FromTopLeft(from).y, 0, 0};
  App().Feed(Touch{TouchPhase::Down, FromTopLeft(from)});
  // The press has a frame to itself before the first move. The path is cut into equal parts: over
  // 150 units each of the 15 moves covers 10, and the last lands exactly on the end point.
  for (int frame = 1; frame <= DragFrames; ++frame) {
    Step();
    App().Feed(Touch{TouchPhase::Move, FromTopLeft(Lerp(from, to, static_cast<float>(frame) / DragFrames))});
  }
  Step();
  App().Feed(Touch{TouchPhase::Up, FromTopLeft(to)});
  Step();
}

void Driver::Type(std::string text) {
  App().Feed(std::move(text));
  Step();
}

std::vector<Node*> Driver::FindAll(std::string_view name) const {
  std::vector<Node*> found;
  ForEachVisible([&](Node& node, int) {
    if (IsNamed(node, name)) found.push_back(&node);
  });
  return found;
}

Node* Driver::Find(std::string_view name) const {
  const auto found = FindAll(name);
  return found.empty() ? nullptr : found.front();
}

// Gives plain names without their paths. It is a snapshot, which goes out of date with the next
// step.
std::unordered_set<std::string> Driver::VisibleNames() const {
  std::unordered_set<std::string> names;
  ForEachVisible([&](const Node& node, int) { names.insert(node.Name()); });
  return names;
}

std::string Driver::TextOf(std::string_view name) const {
  const Node* holder = Find(name);
  std::optional<std::string> text;
  ForEachVisible([&](const Node& node, int) {
    // The first text met within the holder wins. When the holder isn't visible nothing matches,
    // and the call fails below just as it does for a holder without text.
    if (holder && !text && node.IsWithin(*holder)) text = TextOn(node);
  });
  if (!text) Fail(fmt::format("No text is visible on {}", name));
  return *text;
}

std::string Driver::Tree() const {
  std::string tree;
  ForEachVisible([&](const Node& node, int depth) {
    tree += std::string(2 * depth, ' ') + node.Name();
    if (const auto area = ScreenArea(node)) {
      // The upper edge is the greatest y in the game's coordinates, so that is the one turned into
      // a distance from the top.
      const Vec2 corner = FromTopLeft({area->x, area->Max().y});
      tree += fmt::format(" [{:.0f} {:.0f} {:.0f}x{:.0f}]", corner.x, corner.y, area->width, area->height);
    }
    if (const auto text = TextOn(node)) tree += fmt::format(" {:?}", *text);
    tree += '\n';
  });
  return tree;
}

void Driver::Shot(const std::filesystem::path& file) { _life->Platform.Shoot(App(), file); }
const DrawList& Driver::BuildFrame() { return App().BuildFrame(); }

std::vector<std::string> Driver::TakeErrors() { return _surroundings->Record.TakeErrors(); }

void Driver::FailOnLoggedErrors() {
  // Taking the errors also removes them from the record, so each is reported once. The message
  // quotes the first, as later ones often follow from it.
  if (const auto errors = TakeErrors(); !errors.empty()) Fail("The game logged an error: " + errors.front());
}

// Doesn't return: it throws, with the time, the open windows and panels, and the end of the log.
// Callers count on that, as TextOf does when it reads its result right after.
void Driver::Fail(std::string_view reason) const {
  std::vector<std::string> open;
  ForEachVisible([&](const Node& node, int) {
    if (node.Name().ends_with("Window") || node.Name().ends_with("Panel")) open.push_back(node.Name());
  });
  throw Failure(fmt::format("{}\nAt {:.1f} s, with these open: {}\nThe log ends:\n{}", reason, Seconds(),
                            fmt::join(open, ", "), _surroundings->Record.Tail()));
}

}  // namespace bw::drive
