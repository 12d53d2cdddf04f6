#include <functional>
#include <set>

#include "bench/measure.h"
#include "drive/driver.h"
#include "drive/saved_games.h"
#include "engine/render/draw_list.h"
#include "platform/drawing/painter.h"
#include "platform/posix/temp_folder.h"
#include "progression/equipment/equip_data.h"
#include "shell/scenes/scene_flow.h"
#include "state/config/configs_controller.h"
#include "state/player/user_controller.h"

namespace bw::bench {
namespace {

// `eachFrame` runs before each step.
void WaitForHome(drive::Driver& game, const std::function<void()>& eachFrame = [] {}) {
  Scope scope;
  bool loaderGone = false;
  Resolve<Core::ISceneFlowManager>().LoaderHidden.Subscribe(scope, [&] { loaderGone = true; });
  game.Until(
      [&] {
        eachFrame();
        return loaderGone;
      },
      "the home screen");
}

// Includes the writing of the save that it starts from. It builds every frame, as a window does, and decodes each page
// when a frame first draws from it, as a window must before it can show it; the driver's own work is left out.
double StartMilliseconds() {
  const TempFolder folder;
  drive::SaveReturningPlayer(folder.Path());
  drive::Driver game({.Data = folder.Path()});
  std::set<uint64_t> decoded;
  const auto draw = [&] {
    for (const DrawList::Batch& batch : game.BuildFrame().Batches()) {
      const Texture* page = batch.Source;
      if (page && !page->File().empty() && decoded.insert(page->Id()).second) Painter::Decode(*page);
    }
  };
  WaitForHome(game, draw);
  draw();
  return ProcessSeconds() * 1e3;
}

void FillInventory(Core::UserData& user) {
  constexpr size_t Items = 100;
  const Core::SystemModel& config = Resolve<Core::IConfigsController>().SystemModel();
  auto& owned = user.GameData->EquipsData->Equips;
  while (owned.size() < Items) {
    for (const auto& [id, model] : config.EquipsConfig->Configs) {
      owned.push_back(Make<Game::EquipData>(Game::EquipData{.Id = id, .Level = 1, .Rarity = Game::Rarity::Epic}));
    }
  }
  owned.resize(Items);
  user.Update(config);
}

double SaveMicroseconds() {
  const TempFolder folder;
  drive::SaveReturningPlayer(folder.Path());
  drive::Driver game({.Data = folder.Path()});
  WaitForHome(game);
  auto& users = Resolve<Core::IUserController>();
  FillInventory(users.User());

  std::vector<double> samples(50);
  for (double& sample : samples) {
    game.Until([&] { return !game.App().IsBusy(); }, "the previous save");
    const double began = ThreadSeconds();
    users.SaveUserData();
    sample = (ThreadSeconds() - began) * 1e6;
  }
  return Percentile(samples, 0.5);
}

const Rows<Measure> StartAndSaveMeasures{
    {"start_cpu_ms", StartMilliseconds},
    {"save_us", SaveMicroseconds},
};

}  // namespace
}  // namespace bw::bench
