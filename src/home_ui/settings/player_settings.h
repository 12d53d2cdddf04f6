// What the settings panel and the settings sheet both do: the two switches, the language, the links and the copying.
#pragma once

#include <vector>

#include "engine/async/scope.h"
#include "engine/core/inject.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/builder.h"
#include "ui/kit/kit.h"

namespace bw {
class IDevice;
class Lifecycle;
struct Settings;
}  // namespace bw

namespace bw::Core {
class IUserController;
class LocaleController;
}  // namespace bw::Core

namespace bw::UI {

class ISoundManager;

struct OfferedLanguage {
  const char* Code;
  const char* NameKey;
};

inline constexpr OfferedLanguage OfferedLanguages[] = {
    {"en", "English_text"}, {"ja", "Japanese_text"}, {"pt", "Portuguese_text"}, {"es-MX", "Mexican_text"}};

// Copies a text, and says so with a label that rises and fades where it hides nothing of the settings.
class CopiedNotice final : public Component {
 public:
  // Shows above `source`, or as near to there as it hides nothing. Does nothing while the last notice is still showing.
  void Copy(const std::string& text, const Node& source);

 private:
  void OnDisable() override { _copiedSequence.Kill(true); }

  Inject<IDevice> _device;
  Sequence _copiedSequence;
};

struct SettingsControls {
  Ref<kit::ToggleView> Sound, Vibration;
  Ref<ui::Button> TermsButton, PrivacyButton, DiscordButton, UserIdButton;
  Ref<ui::Label> UserIdText, VersionText;
  Ref<CopiedNotice> CopiedText;
};

class PlayerSettings final : public Scoped {
 public:
  // Makes the controls work for as long as `owner` lives. The two texts are the caller's to write.
  void Wire(Scope& owner, const SettingsControls& controls);

  // A language that does not load changes nothing.
  Task<> ChangeLanguage(std::string code);
  std::string LanguageCode() const;

  std::string UserId() const;
  // The app's and the soft update's, as in 1.4.0:12.
  std::string Version() const;

 private:
  void ToggleVibration();

  Inject<Core::IUserController> _userController;
  Inject<Core::LocaleController> _localeController;
  Inject<ISoundManager> _soundManager;
  Inject<IDevice> _device;
  Inject<Settings> _settings;
  Inject<Lifecycle> _lifecycle;
};

// A column of the switches, a "LanguageRow" to be completed by the caller, the links, the id and the version.
SettingsControls BuildSettingsControls(ui::Builder column);

}  // namespace bw::UI
