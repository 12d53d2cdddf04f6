/*
 * Builds the configuration in three steps: `Initialize` creates the root and reads the main and
 * test files, `LoadConfigs` reads the rest, and `PrepareConfigs` links the equipment. The test
 * branches have to be assigned between the first two, because their postfixes decide which names
 * are read.
 */
#include "state/config/configs_controller.h"

#include "progression/equipment/equip_config.h"
#include "shell/util/strings.h"
#include "state/config/ab_test_controller.h"
#include "state/config/model_files.h"
#include "state/resources/resource_manager.h"

namespace bw::Core {

void ConfigsController::Initialize() {
  const auto main = LoadAsset("main");
  if (!main) throw std::runtime_error("The configuration file \"main\" is missing");
  SetSystemModel(CreateRoot());
  LoadMainFile(SystemModel(), main->Text);

  if (const auto tests = LoadAsset(std::string(ABTestFile().Name))) {
    ABTestFile().Load(SystemModel(), tests->Text, tests->Name);
  }
}

void ConfigsController::LoadConfigs() {
  for (const ModelFile& model : ModelFiles()) {
    const std::string name(model.Name);
    const auto file = LoadAsset(name + _abTestController->GetConfigPostfix(name));
    // The name passed on is that of the file found, which after a fallback is shorter than the one
    // asked for.
    if (!file || !model.Load(SystemModel(), file->Text, file->Name)) {
      _logger.LogError("Model {0}, with path: {1} is empty", model.Member, name);
    }
  }
}

void ConfigsController::PrepareConfigs() { Game::LinkEquipment(SystemModel()); }

std::optional<ConfigsController::File> ConfigsController::LoadAsset(std::string path) const {
  if (auto text = _resourceManager->GetModelText(path, ResourceGroup::configs)) return File{path, std::move(*text)};
  // Each round drops at least one underscore, so the recursion ends: "shop_b_c", "shop_b", "shop",
  // then nothing.
  return Contains(path, "_") ? LoadAsset(StringExtensions::WithoutLastSuffix(path)) : std::nullopt;
}

}  // namespace bw::Core
