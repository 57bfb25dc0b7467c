/*
 * Lays out an alert with a title, a message and two buttons, and hands these four pieces to the
 * AlertFace component. The captions start out empty, while the buttons' messages are fixed here.
 */
#include "scenes/platform/face_kit.h"
#include "scenes/platform/platform_templates.h"
#include "services/plugin/alert_face.h"

void BuildNativeAlert(Object& root) {
  using namespace kit;
  auto& alert = root.Add<AlertFace>();
  const Node screen = FaceFrame(root);
  screen.Panel("body", {}, {19, 12});
  alert.titleLabel = screen.Text("title", {}, {0, 4.1f}, kHeading.Sized(1.25f), 16);
  screen.Plate("well", "well_blue", {0, 0.5f}, {16.4f, 4.9f});
  alert.messageLabel = screen.Paragraph("message", {}, {0, 0.5f}, {15.2f, 4.2f});
  // The pills are 7 wide with centres 8 apart, which leaves a gap of 1.
  alert.negativeButton = FacePill(screen, "negative", Hue::BLUE, {}, {-4, -3.6f}, "OnClickNegative");
  alert.positiveButton = FacePill(screen, "positive", Hue::GREEN, {}, {4, -3.6f}, "OnClickPositive");
}
