// What differs between one publisher's build and another's: hosts, web addresses and SDK keys. They come from the
// shipped "settings.json"; one in the game's folder overrides the values that it names.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/json/record.h"

namespace bw {

struct Settings {
  // A scheme and a host, without a path. Where one is left empty, the built-in back end stands in.
  std::string StaticHost;  // the time, soft updates and content packs
  std::string ApiHost;
  std::string AnalyticsHost;
  // A PEM file with the authorities to trust, in place of the system's.
  std::string CertificateFile;
  // The most that one soft update or content pack may take, as downloaded and again as unpacked: at least 1.
  int ArchiveLimitMegabytes = 32;

  std::string TermsUrl;
  std::string PrivacyUrl;
  std::string CommunityUrl;

  std::string AppId;
  std::string AttributionDevKey;
  std::string AdsSdkKey;
  std::string AdNetworkGameId;
  // The ad network's id for each ad unit that the configuration names. A unit that is not listed goes by its name.
  OrderedMap<std::string, std::string> AdUnitIds;

  std::int64_t ArchiveLimitBytes() const { return std::int64_t{ArchiveLimitMegabytes} << 20; }

  BW_RECORD(StaticHost, ApiHost, AnalyticsHost, CertificateFile,
            With<NotBelow<1>>("ArchiveLimitMegabytes", ArchiveLimitMegabytes), TermsUrl, PrivacyUrl, CommunityUrl,
            AppId, AttributionDevKey, AdsSdkKey, AdNetworkGameId, AdUnitIds);
};

}  // namespace bw
