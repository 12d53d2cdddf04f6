// Reads the file "game" during start-up and keeps it unchanged, so pointers into the content stay good.
#pragma once

#include "engine/async/task.h"
#include "engine/core/inject.h"
#include "engine/events/event.h"
#include "state/config/conf_content.h"

namespace bw::Core {

class IResourceManager;

class IConfigurator {
 public:
  virtual ~IConfigurator() = default;

  virtual Task<> Init() = 0;
  // Throws until `Init` has finished.
  virtual const ConfContent& Content() const = 0;

  ConfAdditionalContent AdditionalContent;
  Event<> OnLoaded;
};

class Configurator final : public Scoped, public IConfigurator {
 public:
  static constexpr const char* ConfigName = "game";

  Task<> Init() override;
  const ConfContent& Content() const override { return *_content; }

 private:
  Inject<IResourceManager> _resourceManager;
  Ptr<ConfContent> _content;
};

}  // namespace bw::Core
