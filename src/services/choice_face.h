#pragma once

#include "services/face.h"

// A service's question to the player, whose wording is in its template. Closing it declines.
class ChoiceFace final : public Face {
 public:
  using Answer = std::function<void(bool isAccepted)>;

  const ClassTable& Class() const override;

  // `detail` goes into the template's detail label. The answer comes at the frame after the face has closed.
  static void Ask(std::string_view templateName, Answer answer, std::string detail = "");

  Ref<Label> detailLabel;

 private:
  void OnClickAccept();
  void OnClosed() override;

  Answer answer;
  bool isAccepted = false;
};
