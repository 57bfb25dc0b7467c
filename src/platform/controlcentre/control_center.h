#pragma once

namespace Tarnwick {

// Asks the operator's control centre for this device's user level.
class ControlCenter {
 public:
  // At start-up, and whenever the player comes back.
  static void GetControlCenterInfo();
};

}  // namespace Tarnwick
