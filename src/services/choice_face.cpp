/*
 * Opens a question and posts the player's answer once its face has closed, whichever way that
 * happens.
 */
#include "services/choice_face.h"

#include "engine/runtime/application.h"
#include "engine/text/label.h"

const ClassTable& ChoiceFace::Class() const {
  static const ClassTable table =
      Describe<ChoiceFace>("ChoiceFace", Face::Class()).Message("OnClickAccept", &ChoiceFace::OnClickAccept);
  return table;
}

void ChoiceFace::Ask(std::string_view templateName, Answer answer, std::string detail) {
  ChoiceFace* face = Open<ChoiceFace>(templateName);
  // Without a face the question counts as declined, and the answer still comes later.
  if (!face) return engine::Application::Post(std::bind(std::move(answer), false));
  face->answer = std::move(answer);
  if (face->detailLabel) face->detailLabel->SetText(std::move(detail));
}

void ChoiceFace::OnClickAccept() {
  // Must precede Close, since OnClosed reads it.
  isAccepted = true;
  Close();
}

void ChoiceFace::OnClosed() {
  if (answer) engine::Application::Post(std::bind(std::move(answer), isAccepted));
}
