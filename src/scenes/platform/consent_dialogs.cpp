/*
 * Builds the four consent dialogs: world, EU, Korea and the later choice about targeted ads. Each
 * one adds its dialog component, gets panel, ribbon and page notice from Frame, and then fills the
 * panel from top to bottom with text, links, check rows and a closing button. Toggles and labels
 * are stored in the component, which reacts to messages sent by name. The three dialogs that lead
 * into the game end in a StartButton, and the ads dialog ends in a save button.
 */
#include "core/localization/localization_manager.h"
#include "engine/render/sprite.h"
#include "engine/render/veil.h"
#include "platform/consent/consent_dialog.h"
#include "scenes/kit/kit.h"
#include "scenes/platform/platform_templates.h"

using namespace kit;

namespace {

constexpr float kCameraDepth = 600;
constexpr float kPanelWidth = 25;
constexpr float kRowWidth = 22;
// Messages are matched by name while the game runs, so these have to equal the dialog's own
// spelling letter for letter. The compiler does not notice a difference.
constexpr const char* kTermsLink = "OnClickTermsOfSercvicesLink";
constexpr const char* kPrivacyLink = "OnClickPrivacyPolicyLink";
constexpr const char* kPartnersLink = "OnClickAdvertisingNetworksAndTheirPartnersLink";

// A text with places for the dialog to fill in, which must not be set again from the table afterwards.
Caption Pattern(std::string_view key) { return Literal(LocalizationManager::Instance().GetString(key)); }

// In front of the dialog, for a desktop that could not show one of its pages.
void AddPageNotice(const Node& screen, ConsentDialog& dialog) {
  // Starts hidden and hangs from the screen, not from the panel, so the panel's offset does not
  // move it. The dialog gets the address text and the whole notice, to fill in the one and show
  // the other.
  const Node notice = screen.Group("pageNotice").AtDepth(-20).Hidden();
  notice.TapArea("veil").Add<engine::Veil>(kVeil);
  notice.Panel("body", {}, {21, 11});
  notice.Ribbon("title", Key("pagenotice_title"), {0, 5.2f}, 15);
  notice.Paragraph("text", Key("pagenotice_text"), {0, 2.4f}, {18, 2.2f});
  notice.Well("well", {0, -0.6f}, {18.4f, 3});
  dialog.pageAddress = notice.Paragraph("address", {}, {0, -0.6f}, {17.4f, 2.6f}, kBody.Sized(0.72f));
  notice.Button("ok", Hue::GREEN, Key("notice_ok"), {0, -3.6f}, 7).OnClick("OnClickPageNoticeOK");
  dialog.pageNotice = notice;
}

Node Frame(Object& root, ConsentDialog& dialog, const Caption& title, float height) {
  const Node screen = ModalFrame(root, dialog, kCameraDepth);
  // Moved to the right to make room for the figure, which stands 3.1 beyond the panel's left edge.
  // The ribbon and the figure are placed from `height`, so they follow the edges of a taller
  // panel.
  const Node panel = screen.Group("panel", {2.6f, -0.4f});
  panel.Panel("body", {}, {kPanelWidth, height});
  panel.Ribbon("title", title, {0, height / 2 - 0.3f}, 19);
  panel.Image("wobba", "wobba_wave", {-kPanelWidth / 2 - 3.1f, -height / 2 + 3.2f});
  AddPageNotice(screen, dialog);
  return panel;
}

// The whole row is the toggle, which sends the message when it changes. Its text is the child "label".
Node CheckRow(const Node& panel, std::string name, const Caption& caption, float y, float height,
              ConsentDialog& dialog, const char* message) {
  const Node row = panel.BareButton(std::move(name), {0, y}, {kRowWidth, height});
  // Box and tick are placed from the row's left edge: -11 + 1.5 puts the box at -9.5, and the text
  // starts at -8.1.
  const Vec2 box{-kRowWidth / 2 + 1.5f, 0};
  row.Plate("bg", "row", {}, {kRowWidth, height});
  row.Icon("box", "checkbox", box, 1.5f);
  row.Paragraph("label", caption, {box.x + 1.4f, 0.05f}, {kRowWidth - 3.6f, height - 0.6f}).AlignedLeft();

  auto& toggle = row.Add<engine::canvas::Toggle>();
  toggle.graphic = row.Icon("tick", "icon_check_green", box + Vec2(0.15f), 1.8f).Get<Sprite>();
  // The captured references lead to the components themselves and not to locals, so they hold
  // after this function returns. `message` is kept as a bare pointer and has to be a string that
  // lives on, such as a literal. The new value is ignored, as the dialog is given the toggle and
  // can read it there.
  toggle.onValueChanged.Add(dialog, [&dialog, &toggle, message](bool) { dialog.Call(message, toggle); });
  return row;
}

void Link(const Node& panel, std::string name, const Caption& caption, Vec2 at, const char* message) {
  panel.SmallButton(std::move(name), Hue::BLUE, caption, at, 7.1f).OnClick(message);
}

// Links are 7.1 wide and 7.45 apart, so three of them fill the row width of 22 exactly. A fourth
// or a wider one would not fit.
void AllLinks(const Node& panel, float y) {
  Link(panel, "termsLink", Key("CONSENT_TERMS_LINK"), {-7.45f, y}, kTermsLink);
  Link(panel, "privacyLink", Key("CONSENT_PRIVACY_LINK"), {0, y}, kPrivacyLink);
  Link(panel, "partnersLink", Key("CONSENT_PARTNERS_LINK"), {7.45f, y}, kPartnersLink);
}

void StartButton(const Node& panel, ConsentGate& dialog, const Caption& caption, float y) {
  const Node button =
      panel.Button("start", Hue::GREEN, caption, {0, y}, 11).OnClick("OnClickStartPlayingButton");
  // Ink suits the grey look as well as the green one.
  Label& label = button.Get<Label>();
  // Style is copied, changed and set again as a whole, so that size and colour stay as the button
  // chose them.
  engine::TextStyle style = label.Style();
  style.outlineColor = kInk;
  label.SetStyle(style);
  dialog.startButtonImage = button["bg"];
  // The order matters: grey comes first and green second.
  dialog.buttonSprites = {"btn_grey_m", "btn_green_m"};
}

}  // namespace

void BuildConsentWorld(Object& root) {
  auto& dialog = root.Add<ConsentWorld>();
  const Node panel = Frame(root, dialog, Key("CONSENT_TITLE"), 15);
  panel.Paragraph("intro", Key("CONSENT_INTRO"), {0, 3.7f}, {kRowWidth, 2.6f});
  AllLinks(panel, 1.2f);
  // The text goes through Pattern because the dialog writes into its label, which is handed over
  // below together with the toggle.
  const Node terms = CheckRow(panel, "terms", Pattern("CONSENT_TERMS"), -1.6f, 2.9f, dialog,
                              "OnValueChangeTermsOfServiceToggle");
  dialog.termsOfServiceToggle = terms;
  dialog.termsOfServiceLabel = terms["label"];
  StartButton(panel, dialog, Key("CONSENT_START"), -4.9f);
}

void BuildConsentEU(Object& root) {
  auto& dialog = root.Add<ConsentEU>();
  const Node panel = Frame(root, dialog, Key("CONSENT_TITLE"), 17.4f);
  panel.Paragraph("intro", Key("CONSENT_INTRO"), {0, 5.2f}, {kRowWidth, 2.4f});
  AllLinks(panel, 2.9f);
  const Node terms = CheckRow(panel, "terms", Pattern("CONSENT_TERMS"), 0.25f, 2.9f, dialog,
                              "OnValueChangeTermsOfServiceToggle");
  // A second row with a toggle, label and message of its own, so that the choice about ads stays
  // separate from the terms. Rows are 2.9 high and 3.15 apart, which is why this panel is 17.4
  // high and not 15.
  const Node ads = CheckRow(panel, "targetingAds", Pattern("CONSENT_ADS_OPTIONAL"), -2.9f, 2.9f, dialog,
                            "OnValueChangeTargetingAdsToggle");
  dialog.termsOfServiceToggle = terms;
  dialog.termsOfServiceCompanyLabel = terms["label"];
  dialog.targetingAdsToggle = ads;
  dialog.personalCompanyLabel = ads["label"];
  StartButton(panel, dialog, Key("CONSENT_START"), -6.1f);
}

// The notice is Korean whatever the game's language, so its texts are not in the language tables.
void BuildConsentKR(Object& root) {
  // The dialog fills the numbered places through termsOfServicesLabel. {0} opens the notice and
  // {2} ends it, while {1} does not occur, so the numbers must not be closed up without changing
  // the dialog's arguments.
  constexpr const char* kNotice =
      "{0}의 Cardmere는 게임 진행 상황, 설정, 무작위 설치 ID와 플레이 기록을 이 기기에 저장합니다. "
      "운영자가 서버 주소를 설정하지 않는 한 어떤 정보도 기기 밖으로 전송되지 않으며, "
      "데이터 폴더를 삭제하면 모두 지워집니다. 동의를 거부할 수 있으나, 이 경우 게임을 이용할 수 없습니다.\n"
      "개인정보 문의 및 동의 철회: {2}";

  auto& dialog = root.Add<ConsentKR>();
  const Node panel = Frame(root, dialog, Literal("이용약관 및 개인정보 동의"), 17.4f);
  panel.Well("well", {0, 4.1f}, {kRowWidth, 4.6f});
  dialog.termsOfServicesLabel =
      panel.Paragraph("notice", Literal(kNotice), {0, 4.1f}, {kRowWidth - 1.2f, 4}, kBody.Sized(0.66f));
  Link(panel, "termsLink", Literal("이용약관"), {-3.8f, 0.7f}, kTermsLink);
  Link(panel, "privacyLink", Literal("개인정보 처리방침"), {3.8f, 0.7f}, kPrivacyLink);
  // Terms and privacy are agreed to in separate rows, each with its own toggle and message. Both
  // captions say that the consent is required.
  dialog.termsOfServiceToggle = CheckRow(panel, "terms", Literal("(필수) 이용약관에 동의합니다."), -1.35f,
                                         2.1f, dialog, "OnClickTermsOfServiceToggle");
  dialog.protectionPolicyToggle =
      CheckRow(panel, "protectionPolicy", Literal("(필수) 개인정보 수집 및 이용에 동의합니다."), -3.6f, 2.1f,
               dialog, "OnClickProtectionPolicyToggle");
  StartButton(panel, dialog, Literal("게임 시작"), -6.2f);
}

void BuildConsentTargetingAds(Object& root) {
  auto& dialog = root.Add<ConsentTargetingAds>();
  const Node panel = Frame(root, dialog, Key("CONSENT_ADS_TITLE"), 15);
  // Here the introduction itself has the places to fill in, so it is the label that the dialog
  // gets, and the row's caption is an ordinary key.
  dialog.termsOfServiceLabel =
      panel.Paragraph("intro", Pattern("CONSENT_ADS_INTRO"), {0, 3.7f}, {kRowWidth, 2.6f});
  // Sends a message of its own and not kPrivacyLink as in the other dialogs.
  Link(panel, "privacyLink", Key("CONSENT_PRIVACY_LINK"), {-3.8f, 1.2f}, "OnClickHereLink");
  Link(panel, "partnersLink", Key("CONSENT_PARTNERS_LINK"), {3.8f, 1.2f}, kPartnersLink);
  dialog.targetingAdsToggle = CheckRow(panel, "targetingAds", Key("CONSENT_ADS_CHOICE"), -1.6f, 2.9f, dialog,
                                       "OnClickTargetingAdsToggle");
  panel.Button("save", Hue::GREEN, Key("CONSENT_SAVE"), {0, -4.9f}, 9).OnClick("OnClickSaveButton");
}
