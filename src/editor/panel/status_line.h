#pragma once

#include "core/localization/localization_manager.h"
#include "engine/prelude.h"

// Tells the designer how the last operation went. A message is the key of a text and what fills its places.
class StatusLine final : public Component {
 public:
  const ClassTable& Class() const override;

  void Inform(const char* key, const auto&... places) { Show(Tone::INFO, Localized(key, places...)); }
  void Confirm(const char* key, const auto&... places) { Show(Tone::DONE, Localized(key, places...)); }
  void Warn(const char* key, const auto&... places) { Show(Tone::WARNING, Localized(key, places...)); }
  void Fail(std::string reason) { Show(Tone::FAILURE, std::move(reason)); }

  Ref<Label> label;
  Ref<Sprite> icon, plate;

 private:
  enum class Tone { INFO, DONE, WARNING, FAILURE };

  void Show(Tone tone, std::string message);
};
