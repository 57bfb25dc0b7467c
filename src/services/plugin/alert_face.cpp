/*
 * Fills the alert's labels and buttons and remembers which button was pressed. A press runs
 * Choose, which stores the caption and closes the face; closing then hands the choice to the
 * answer.
 */
#include "services/plugin/alert_face.h"

#include "engine/text/label.h"

namespace {

// Inactive labels are searched too, so a hidden button's caption is still found.
Label& CaptionOf(Object& button) { return *button.GetInChildren<Label>(Inactive::INCLUDE); }

}  // namespace

const ClassTable& AlertFace::Class() const {
  static const ClassTable table = Describe<AlertFace>("AlertFace", Face::Class())
                                      .Message("OnClickPositive", &AlertFace::OnClickPositive)
                                      .Message("OnClickNegative", &AlertFace::OnClickNegative);
  return table;
}

void AlertFace::Present(const std::string& title, const std::string& message, const std::string& positive,
                        const std::string& negative, Answer onAnswer) {
  answer = std::move(onAnswer);
  titleLabel->SetText(title);
  messageLabel->SetText(message);
  CaptionOf(*positiveButton).SetText(positive);
  CaptionOf(*negativeButton).SetText(negative);
  negativeButton->SetActive(!negative.empty());
  if (negative.empty()) positiveButton->GetTransform().SetLocalX(0);
}

void AlertFace::Choose(Object& button) {
  // The choice must be stored before Close, because OnClosed passes it on.
  choice = CaptionOf(button).Text();
  Close();
}
