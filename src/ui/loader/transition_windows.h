// The curtains that fade in and out between scenes. They belong to the loader, not to the view manager, and are reused.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/load_handle.h"
#include "ui/views/base_ui_controller.h"

namespace bw::ui {
class Image;
class Label;
}  // namespace bw::ui

namespace bw::UI {

// What all the loaders in one life of the game share.
class LoaderMemory final : public Component {
 public:
  static LoaderMemory& Current();

  LoadHandle Splash;
  int ParamIndex = -1;
  int HintIndex = -1;
};

class CrossSceneLoaderWindowBase : public BaseUIController {
 public:
  Task<> Show() override;
  Task<> Hide() override;

 protected:
  void OnStart() override;
  void MakeShowAnimation(Sequence& sequence) override;
  void MakeHideAnimation(Sequence& sequence) override;

  Ref<ui::Label> _loadingText;
};

struct CrossSceneLoaderParams {
  std::string Icon;
  Color ColorFrom, ColorTo;
};

// An icon on a field of colour. Each new window takes the next of its looks.
class CrossSceneLoaderWindow final : public CrossSceneLoaderWindowBase {
 public:
  struct Parts {
    Ref<ui::Image> background, icon;
    Ref<ui::Label> loadingText;
    std::vector<CrossSceneLoaderParams> params;
  };
  void Bind(Parts parts);

 private:
  void OnStart() override;
  void MakeShowAnimation(Sequence& sequence) override;

  Parts _parts;
};

// The way into and out of a run. Each new window shows the next of its hints.
class TDLoaderWindow final : public CrossSceneLoaderWindowBase {
 public:
  struct Parts {
    Ref<ui::CanvasGroup> hintsContainer;
    std::vector<Ref<Node>> hints;
    Ref<ui::Label> loadingText;
  };
  void Bind(Parts parts);

 private:
  void OnStart() override;
  void MakeShowAnimation(Sequence& sequence) override;

  Parts _parts;
};

}  // namespace bw::UI
