#include "platform/diagnostics/debug_streamer.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"

namespace {

constexpr std::string_view pattern = "-\\|/";
// Over the faces of the services too.
constexpr float kCameraDepth = 2000;
constexpr engine::TextStyle kStyle{.size = 0.5f, .outline = 0.1f};

}  // namespace

const ClassTable& DebugStreamer::Class() const {
  static const ClassTable table = Describe<DebugStreamer>("DebugStreamer", Component::Class());
  return table;
}

void DebugStreamer::OnEnable() {
  guiObj = Object::Create("Debug Streamer");
  guiObj->KeepAcrossScenes();
  guiObj->AddChild("cam").Add<Camera>().depth = kCameraDepth;
  guiTxt = guiObj->AddChild("text").Add<Label>("", kStyle);
  _message = *message;
  Place();
}

void DebugStreamer::OnDisable() {
  if (!guiObj) return;
  guiObj->SetActive(false);
  guiObj->Destroy();
}

// Placed in every frame, since the window may change as well as the anchor.
void DebugStreamer::Update() {
  Place();
  if (*message != _message) TakeMessage();
}

void DebugStreamer::Place() {
  const int column = static_cast<int>(anchorAt) % 3;
  const int row = static_cast<int>(anchorAt) / 3;
  engine::TextStyle style = kStyle;
  style.align = static_cast<engine::Align>(column);
  style.verticalAlign = static_cast<engine::VerticalAlign>(row);
  if (style != guiTxt->Style()) guiTxt->SetStyle(style);

  const Vec2 view = engine::Screen::ViewSize();
  const Vec2 inset = view / engine::Screen::Size() * static_cast<float>(pixelOffset);
  guiTxt->GetTransform().SetLocalXY(Vec2(column - 1, 1 - row) * (view / 2.0f - inset));
}

void DebugStreamer::TakeMessage() {
  _message = *message;
  messageHistory.push_back(showLineMovement ? _message + " " + pattern[patternIndex] : _message);
  patternIndex = (patternIndex + 1) % pattern.size();
  while (std::ssize(messageHistory) > std::max(numberOfLines, 0)) messageHistory.pop_front();
  guiTxt->SetText(text::Join({messageHistory.begin(), messageHistory.end()}, "\n"));
}
