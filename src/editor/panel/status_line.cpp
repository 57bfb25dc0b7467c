/*
 * Shows one message at a time, with an icon and a plate colour that follow its tone.
 */
#include "editor/panel/status_line.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"

namespace {

struct Look {
  const char* icon = nullptr;
  Color plate;
};

// In the order of Tone.
constexpr std::array<Look, 4> kLooks{{{"icon_info", Color::Hex(0x1b4f8f)},
                                      {"icon_check", Color::Hex(0x23802b)},
                                      {"icon_warning", Color::Hex(0x9a5a10)},
                                      {"icon_close", Color::Hex(0xb8283f)}}};

}  // namespace

const ClassTable& StatusLine::Class() const {
  static const ClassTable table = Describe<StatusLine>("StatusLine", Component::Class());
  return table;
}

void StatusLine::Show(Tone tone, std::string message) {
  // The tone is the index: WARNING is 2 and picks icon_warning, so a new tone needs its entry at
  // the same place.
  const Look& look = kLooks[static_cast<size_t>(tone)];
  icon->SetSprite(look.icon);
  plate->SetColor(look.plate);
  label->SetText(std::move(message));
}
