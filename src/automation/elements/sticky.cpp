/*
 * Completes a Sticky in Awake, with a new GUID where none was given, and rejects a surplus one in
 * Start.
 */
#include "automation/elements/sticky.h"

#include "services/device/device.h"
#include "services/services.h"

namespace TNA {

const ClassTable& Sticky::Class() const {
  static const ClassTable table = Describe<Sticky>("TNA::Sticky", Component::Class())
                                      .Property("Id", &Sticky::Id)
                                      .Property("Path", &Sticky::Path)
                                      .Property("Name", &Sticky::Name);
  return table;
}

void Sticky::Awake() {
  // The constructor has set m_bUnsafe by now, so an id made here keeps its mark.
  if (m_sUniqueGuid.empty()) m_sUniqueGuid = Services::Get<Device>().NewGuid();
}

void Sticky::Start() {
  if (GetObject().Get<Sticky>() == this) return;
  throw std::logic_error(
      "TNA.Sticky Error - You cannot attach more than one Sticky component to a single game object.");
}

}  // namespace TNA
