/*
 * Builds the settings popup: a row of round buttons, links below it and a main row of wide
 * buttons. RoundEntry makes a captioned round button, and Switch extends it with a track and knob
 * for a setting that is on or off. Two panels, one for use inside a level and one for outside,
 * fill the same places, so only one of them should be visible at a time.
 */
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "meta/popups/setting_popup_handler.h"
#include "meta/popups/setting_switch.h"
#include "scenes/meta/meta_parts.h"
#include "scenes/meta/meta_screens.h"

using namespace kit;
using namespace meta_parts;

namespace {

constexpr float kRoundRowY = 3.25f;
// The round row stands at -6.9, -2.3, 2.3 and 6.9, which is a third of this to either side for the
// inner two and 4.6 between neighbours.
constexpr float kOuterX = 6.9f;
constexpr float kMainRowY = -4.1f;

Node RoundEntry(const Node& parent, const char* name, Hue hue, const char* icon, const char* key, float x,
                const char* message) {
  const Node button = parent.RoundButton(name, hue, icon, {x, kRoundRowY}, 2.9f).AtDepth(-0.1f);
  // The width of 4.3 stays under the 4.6 between buttons, so long captions do not run into each
  // other.
  Node(button.GetObject()).Text("label", Key(key), {0, -2.45f}, kBody.Sized(0.75f), 4.3f);
  return button.OnClick(message).Silent();
}

Ref<SettingSwitch> Switch(const Node& parent, const char* name, const char* icon, const char* key, float x,
                          const char* message) {
  const Node button = RoundEntry(parent, name, Hue::BLUE, icon, key, x, message);
  auto& look = button.Add<SettingSwitch>();
  const Node track = button.Image("track", "toggle_on", {0, -1.3f}).Scaled(0.65f);
  look.face = button["bg"];
  look.track = track;
  // Built in the "on" position. The offset is in the track's units: about 0.67, which the track's
  // scale of 0.65 turns into 0.43 on the button.
  look.knob = track.Image("knob", "toggle_knob", {24.0f / 36, 0});
  return look;
}

void AddLinks(const Node& panel, SettingPopupHandler& handler) {
  const auto link = [&](const char* name, const char* icon, const char* key, Vec2 at, const char* message) {
    return panel.SmallButton(name, Hue::BLUE, Key(key), at, 6.7f).WithIcon(icon).OnClick(message).Silent();
  };
  link("howToPlay", "icon_help", "setting_howto", {-kOuterX, -1.4f}, "OnClickHowToPlay");
  link("contact", "icon_mail", "setting_contact", {0, -1.4f}, "OnClickContact");
  link("rate", "icon_star_white", "setting_rate", {kOuterX, -1.4f}, "OnClickRate");
  // The only link the handler keeps, as it does not apply to every player.
  handler.consentStatusButton = link("privacy", "icon_shield", "setting_privacy", {0, -6.5f}, "OnClickGDPR");
}

Node AddPlayPanel(const Node& panel) {
  const Node play = panel.Group("inLevel");
  // Takes the fourth place of the round row, where the other panel has its push switch.
  RoundEntry(play, "home", Hue::CORAL, "icon_home", "setting_home", kOuterX, "OnClickHome");
  play.Button("changeLevel", Hue::BLUE, Key("setting_map"), {-5.2f, kMainRowY}, 10)
      .OnClick("OnClickChangeLevel")
      .Silent();
  // Resuming is the same as closing: the cross sends this message too.
  play.Button("resume", Hue::GREEN, Key("setting_resume"), {5.2f, kMainRowY}, 10)
      .OnClick("OnClickClose")
      .Silent();
  return play;
}

Node AddOtherPanel(const Node& panel, SettingPopupHandler& handler) {
  const Node other = panel.Group("outsideLevel");
  handler.push = Switch(other, "push", "icon_bell", "setting_push", kOuterX, "OnClickPUSH");
  other.Button("ok", Hue::GREEN, Key("notice_ok"), {0, kMainRowY}).OnClick("OnClickClose").Silent();
  return other;
}

}  // namespace

void BuildSettingPopup(Object& root) {
  auto& handler = root.Add<SettingPopupHandler>();
  // Tall enough for the privacy button below the main row, where the player's region has one.
  const Node panel = QuietDialog(root, handler, "setting_title", {23, 16});
  panel.Plate("well", "well_blue", {0, 2.5f}, {20.4f, 5});
  RoundEntry(panel, "googleplay", Hue::GREEN, "icon_controller", "setting_games", -kOuterX,
             "OnClickGooglePlay");
  handler.sfx = Switch(panel, "sfx", "icon_sound", "setting_sfx", -kOuterX / 3, "OnClickSFX");
  handler.bgm = Switch(panel, "bgm", "icon_music", "setting_bgm", kOuterX / 3, "OnClickBGM");
  AddLinks(panel, handler);
  // A braced list is evaluated from left to right, so the panel for inside a level is first and
  // the one for outside second.
  handler.settings = {AddPlayPanel(panel), AddOtherPanel(panel, handler)};
  handler.textCoin = CornerCoins(Node(root, handler));
}
