#pragma once

// The size of a banner in density-independent pixels. A smart banner has none: it fits itself to the screen.
struct AdSize {
  static constexpr AdSize Banner() { return {320, 50}; }
  static constexpr AdSize SmartBanner() { return {}; }

  bool operator==(const AdSize&) const = default;

  int width = 0;
  int height = 0;
};
