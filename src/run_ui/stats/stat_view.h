// One line about a stat or a prize: its text, an arrow for a rise or a fall, and the share that an elixir added.
#pragma once

#include "engine/ui/builder.h"

namespace bw::UI {

class StatView final : public Component {
 public:
  // All but the text may be absent.
  struct Parts {
    Ref<ui::Label> statText;
    Ref<Node> arrowUp, arrowDown;
    Ref<Node> mainPanel;  // Gives way to the elixir's line.
    Ref<Node> elixirPanel;
    Ref<ui::Label> elixirText;
  };

  explicit StatView(Parts parts) : _parts(std::move(parts)) {}

  void Init(std::string text);
  void Init(std::string text, bool isUp);
  void SetElixirBonus(std::string text);

 private:
  Parts _parts;
};

struct StatLineOptions {
  // The elixir's line stands in place of the main one, not under it.
  bool elixirReplaces = false;
};

// For a light ground. Converts to a `StatView`.
ui::Builder StatLine(ui::Builder parent, std::string_view icon, StatLineOptions options = {});

}  // namespace bw::UI
