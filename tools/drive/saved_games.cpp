#include "drive/saved_games.h"

#include "app/programs.h"
#include "engine/assets/assets.h"
#include "platform/posix/disk.h"
#include "platform/posix/preferences_file.h"
#include "services/analytics/statistic_data.h"
#include "services/consent/gdpr_controller.h"
#include "shell/version_origin.h"
#include "state/player/save_file.h"

namespace bw::drive {

void SaveReturningPlayer(const std::filesystem::path& folder, const std::function<void(Core::UserData&)>& change) {
  const Ptr<Core::UserData> user = Core::UserData::Parse(ReadTextAsset("state"), "state");
  user->Version = user->LanguagesData->LocaleVersion = Core::VersionOrigin::GetIntAppVersion(ReleaseGame().Version);
  user->StatisticData->UserId = user->StatisticData->deviceId = "00000000-0000-4000-8000-000000000000";

  Core::UserGameData& progress = *user->GameData;
  progress.IsFirstRun = false;
  // A wave to his name is what tells him from a brand-new player. Start-up clears those of the islands he has reached.
  progress.LocationsData = {Make<Core::LocationData>(0), Make<Core::LocationData>(1, 1)};
  if (change) change(*user);

  Disk disk(folder);
  Core::SaveFile(disk).Write(user->Serialize());
  PreferencesFile preferences(disk);
  preferences.SetInt(Core::AcceptPolicyKey, 1);
  preferences.Save();
}

}  // namespace bw::drive
