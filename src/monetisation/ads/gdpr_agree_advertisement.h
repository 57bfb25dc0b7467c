#pragma once

namespace Tarnwick::GDPR::Promotion {

// Passes the player's consent on to the networks that serve the ads.
class GDPRAgreeAdvertisement {
 public:
  static void ConsentAgree(bool isAgreed);
};

}  // namespace Tarnwick::GDPR::Promotion
