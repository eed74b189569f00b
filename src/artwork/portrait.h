#pragma once

namespace avatar {

/// Everything that decides how the figure looks. Numbers count from 1; 0 leaves a part out.
struct Portrait {
  int skin = 1;
  int face = 1;
  int eyes = 1;
  int pupil = 1;
  int iris = 1;
  int eyeShadow = 0;
  int brows = 1;
  int nose = 1;
  int mouth = 1;
  int lipColour = 1;
  int hair = 1;
  int hairColour = 1;
  int ears = 1;
  int earrings = 0;  ///< A set: see `only`.
  int glasses = 0;
  int lens = 1;  ///< Lens colour and shade, as the frame of the glasses.
  int detail = 0;
  int blushes = 0;  ///< A set: see `only`.
  int shirt = 35;
  int shirtColour = 1;

  bool operator==(const Portrait&) const = default;
};

/// The set of earrings or blushes that holds just that one; sets are joined with `|`.
constexpr int only(int number) { return 1 << number; }

}  // namespace avatar
