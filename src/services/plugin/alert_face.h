#pragma once

#include "services/face.h"

// The native alert: a title, a message and one or two buttons.
class AlertFace final : public Face {
 public:
  static constexpr const char* kTemplate = "NativeAlert";

  // The text of the button that was pressed; nothing after the back key.
  using Answer = std::function<void(std::optional<std::string> button)>;

  const ClassTable& Class() const override;

  // Without a negative text, the positive button stands alone in the middle.
  void Present(const std::string& title, const std::string& message, const std::string& positive,
               const std::string& negative, Answer onAnswer);

  Ref<Label> titleLabel, messageLabel;
  Ref<Object> positiveButton, negativeButton;

 private:
  void OnClickPositive() { Choose(*positiveButton); }
  void OnClickNegative() { Choose(*negativeButton); }
  void Choose(Object& button);
  void OnClosed() override { CallOnce(answer, choice); }

  Answer answer;
  std::optional<std::string> choice;
};
