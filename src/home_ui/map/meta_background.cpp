/*
 * Paints the sky in layers: two gradients, light rays, two faint turning cogs, then clouds from a
 * fixed table. A cloud's nearness alone sets its size, opacity and speed. A small component on
 * each cloud moves it sideways on every update and wraps it round.
 */
#include "home_ui/map/meta_background.h"

#include "engine/async/loop.h"
#include "ui/kit/kit.h"
#include "ui/widgets/spinner.h"

namespace bw::UI {
namespace {

// Sails to the right, and comes round again on the left.
class Drift final : public Component {
 public:
  explicit Drift(float speed) : _speed(speed) {}

 private:
  static constexpr float Lap = 2000;

  void OnUpdate() override {
    const Vec2 position = GetNode().LocalPosition();
    // std::remainder measures from the nearest multiple of the lap, so x stays within -1000 and
    // 1000: a cloud at 998 that moves 5 reaches 1003 and comes out at -997.
    GetNode().SetLocalPosition({std::remainder(position.x + _speed * Time::Delta(), Lap), position.y});
  }

  float _speed;
};

struct Cloud {
  const char* Sprite;
  float X, Height;  // From the middle; as a share of the screen.
  float Nearness;   // The nearer, the larger, whiter and faster.
};

constexpr Cloud Clouds[]{
    {"sky_cloud_small", -380, 0.84f, 0.25f}, {"sky_cloud_large", 420, 0.74f, 0.3f},
    {"sky_cloud_small", -900, 0.68f, 0.3f},  {"sky_cloud_small", 330, 0.47f, 0.5f},
    {"sky_cloud_large", -470, 0.57f, 0.5f},  {"sky_cloud_large", 950, 0.38f, 0.6f},
    {"sky_cloud_large", -330, 0.27f, 0.7f},  {"sky_cloud_large", 400, 0.21f, 0.8f},
};

}  // namespace

void BuildMetaBackground(MetaBackground&, ui::Builder& ui) {
  constexpr Color Zenith = Color::Hex(0x1d5a86), Blue = Color::Hex(0x6fc0e0), Horizon = Color::Hex(0xffdcae);
  // Both halves use the same blue where they meet at mid-screen, so no seam shows.
  ui.Image("kit_white").Span({0, 0.5f}, {1, 1}).Shaded({Zenith, Blue});
  ui.Image("kit_white").Span({0, 0}, {1, 0.5f}).Shaded({Blue, Horizon});
  kit::Rays(ui, 2100, theme::Cream.WithAlpha(0.26f)).Around(ui::Center, {0, 120});

  const auto cog = [&](Vec2 anchor, Vec2 offset, float size, bool clockwise) {
    const auto wheel = ui.Image("kit_cog").Size(size).Around(anchor, offset).Tint(White.WithAlpha(0.08f));
    wheel.Add<Spinner>(size / 6, clockwise);
  };
  cog(ui::TopLeft, {30, -330}, 640, true);
  cog(ui::TopRight, {-20, -560}, 440, false);

  for (const Cloud& cloud : Clouds) {
    const auto image =
        ui.Image(cloud.Sprite).Around({0.5f, cloud.Height}, {cloud.X, 0}).Scale(0.45f + 0.7f * cloud.Nearness);
    // Nearness 0.8 gives scale 1.01, opacity 0.83 and speed 17.6; nearness 0.25 gives 0.625, about
    // 0.36 and 5.5.
    image.Tint(White.WithAlpha(0.15f + 0.85f * cloud.Nearness)).Add<Drift>(22 * cloud.Nearness);
  }
}

}  // namespace bw::UI
