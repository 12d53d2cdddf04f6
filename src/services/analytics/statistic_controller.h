// The sink of every analytics record. It counts the start when it is made, and from Init on queues what it is given;
// records that come earlier are dropped. Main thread only.
#pragma once

#include <memory>

#include "engine/core/inject.h"

namespace bw {
class IFileSystem;
}

namespace bw::Core {

class BaseStatisticEvent;
class IServerController;
class IStatisticSender;
class StatisticDataAccess;
class StatisticErrorsController;
class StatisticPoster;

class IStatisticController {
 public:
  virtual ~IStatisticController() = default;

  // The player record must be loaded.
  virtual void Init() = 0;
  // True, from Init on, in the first process after the install.
  virtual bool IsInstall() const = 0;
  // Never throws.
  virtual void SendEvent(const BaseStatisticEvent& event) = 0;
};

class StatisticController final : public IStatisticController {
 public:
  StatisticController();
  ~StatisticController() override;

  void Init() override;
  bool IsInstall() const override { return _isInstall; }
  void SendEvent(const BaseStatisticEvent& event) override;

 private:
  Inject<IFileSystem> _files;
  Inject<StatisticDataAccess> _statisticDataAccess;
  Inject<IServerController> _serverController;
  LazyInject<StatisticErrorsController> _statisticErrorsController;
  // Made before this object, so that it outlives the sender's thread.
  StatisticPoster& _poster;
  std::unique_ptr<IStatisticSender> _statisticSender;
  bool _isInstall = false;
};

}  // namespace bw::Core
