#include "services/analytics/statistic_controller.h"

#include <filesystem>

#include "engine/platform/file_system.h"
#include "services/analytics/statistic_data.h"
#include "services/analytics/statistic_data_access.h"
#include "services/analytics/statistic_errors_controller.h"
#include "services/analytics/statistic_events.h"
#include "services/analytics/statistic_poster.h"
#include "services/analytics/statistic_sender.h"

namespace bw::Core {
namespace {

constexpr const char* DataBaseFile = "database.bytes";

}  // namespace

StatisticController::StatisticController() : _poster(Resolve<StatisticPoster>()) {
  _statisticDataAccess->IncrementEnterCount();
  _statisticDataAccess->IncrementSessionCount();
}

StatisticController::~StatisticController() = default;

void StatisticController::Init() {
  if (_statisticSender) return;
  const StatisticData* saved = _statisticDataAccess->GetUserStatisticData();
  if (!saved) throw std::logic_error("Analytics cannot start before the player record is loaded");
  _isInstall = saved->installTime == 0;
  _statisticDataAccess->UpdateInstallTime();

  // The queue's errors arise on the sender's thread; the log is their safe way to the error reporter.
  const std::string path = std::filesystem::path(_files->PersistentDataFolder()).parent_path() / DataBaseFile;
  auto database =
      std::make_unique<SqLiteController>(*_files, std::string(SqLiteController::UriPrefix) + path, Log::Error);
  _statisticSender = std::make_unique<StatisticSender>(std::move(database), _poster, *_serverController);
}

void StatisticController::SendEvent(const BaseStatisticEvent& event) {
  try {
    if (_statisticSender) _statisticSender->Execute(std::string(event.ServerName()), event.GetPostData());
  } catch (const std::exception& error) {
    _statisticErrorsController->Report(LogLevel::Error, error.what());
  }
}

}  // namespace bw::Core
