#pragma once

#include "engine/prelude.h"

// Makes the label on its object show the text of a key, in whatever language is loaded.
class LocalizationText : public Component {
 public:
  explicit LocalizationText(std::string key = {}) : key(std::move(key)) {}
  const ClassTable& Class() const override;

  // Shows another key's text until the next language load.
  void SetText(std::string_view otherKey);

  std::string key;

 private:
  void Awake() override;
  void Refresh() { SetText(key); }
};
