#pragma once

#include "engine/prelude.h"

// The busy overlay: a spinner and a line of text over everything, swallowing every tap. Showing does not
// nest: one Hide ends any number of Shows.
class IndicatorWithMessage final : public Component {
 public:
  static void Initialize();
  static void Show(std::string_view message);
  static void Hide();

  const ClassTable& Class() const override;

  std::string Text() const;
  void SetText(std::string_view value);

  Ref<Label> message;
  Ref<Transform> boxCollider;

 private:
  void Awake() override;
};
