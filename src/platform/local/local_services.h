// The outside world as this machine can offer it: the settings, the built-in back end for every host that they leave
// open, and sandboxes in place of the store and the vendors' SDKs. The platform adds a transport.
#pragma once

#include <exception>
#include <string_view>

#include "engine/platform/settings.h"
#include "platform/local/back_end.h"

namespace bw {

class Container;
class IClock;
class IFileSystem;

class LocalServices {
 public:
  LocalServices(IFileSystem& files, const IClock& clock);

  const Settings& GetSettings() const { return _settings; }
  BackEnd& GetBackEnd() { return _backEnd; }

  // Whether the settings leave a host open.
  bool NeedsBackEnd() const;
  // Makes that address every such host.
  void UseBackEndAt(std::string_view address);

  void Install(Container& container);

 private:
  std::exception_ptr _damagedSettings;  // before the settings, which it is read with
  Settings _settings;
  BackEnd _backEnd;
  BoundedLog _sdkLog;
};

}  // namespace bw
