#pragma once

#include <string>

namespace avatar {

/// The advertising extension: a plain local banner, with no network behind it.
class Advertising {
 public:
  /// `configuredUnit` is the app's one setting; empty if it was not given.
  explicit Advertising(std::string configuredUnit) : configuredUnit_(std::move(configuredUnit)) {}

  /// The ad unit identifier to start with.
  const std::string& configuredUnit() const { return configuredUnit_; }

  /// Whether banners can be shown here.
  bool isSupported() const { return !configuredUnit_.empty(); }

  /// Readies the extension for the ad unit.
  void start(const std::string& unit) { started_ = !unit.empty(); }

  /// Asks the started extension for a full-width banner at the bottom of the screen.
  void showBanner() { bannerShown_ = started_; }

  /// Whether the screen must make room for the banner.
  bool bannerShown() const { return bannerShown_; }

 private:
  std::string configuredUnit_;
  bool started_ = false;
  bool bannerShown_ = false;
};

}  // namespace avatar
