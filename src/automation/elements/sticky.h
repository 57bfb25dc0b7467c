#pragma once

#include "engine/prelude.h"

namespace TNA {

// Gives its object an element id that does not depend on the order in which things were made. With a GUID
// from its builder the id is the same in every run; one that makes its own says "UNSAFE".
class Sticky final : public Component {
 public:
  explicit Sticky(std::string guid = "") : m_sUniqueGuid(std::move(guid)), m_bUnsafe(m_sUniqueGuid.empty()) {}
  const ClassTable& Class() const override;

  std::string Id() const { return (m_bUnsafe ? "TNA-UNSAFE-" : "TNA-") + m_sUniqueGuid; }
  std::string Path() const { return GetObject().Path(); }
  const std::string& Name() const { return GetObject().Name(); }

 private:
  void Awake() override;
  void Start() override;

  std::string m_sUniqueGuid;
  bool m_bUnsafe;
};

}  // namespace TNA
