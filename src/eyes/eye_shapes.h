#pragma once

#include <string_view>

namespace avatar {

inline constexpr int kEyeShapeCount = 45;
inline constexpr int kIrisColours = 5;
inline constexpr int kEyeShadowColours = 8;

/// The eye shadows take the `Tone` swatches after these; the very last swatch stands for none.
inline constexpr int kSwatchesBeforeShadows = 9;

/// An eye shape's block of frames in `Eyes`, and its pupil pages. Styles count from 1.
struct EyeShape {
  int firstFrame;
  int firstPage;
  std::string_view styles;  ///< A character for each pupil style: 'c' if it has iris colours.
  bool sharesOnePage = false;

  int styleCount() const { return static_cast<int>(styles.size()); }

  /// Whether the style comes in the five iris colours.
  bool hasIris(int style) const { return style <= styleCount() && styles[style - 1] == 'c'; }

  /// How many pages the shape has; a shape without pupils has one.
  int pageCount() const { return sharesOnePage || styles.empty() ? 1 : styleCount(); }

  /// The page that the style's swatch leads to.
  int pageOf(int style) const { return sharesOnePage ? firstPage : firstPage + style - 1; }

  /// The frame of `Eyes` that shows the style in that iris colour.
  int frameOf(int style, int iris = 1) const;
};

/// A shape with one of its pupil styles and iris colours; 1 where it offers none.
struct EyeChoice {
  int shape;
  int style;
  int iris;
};

/// Eye shape 1 to 45.
const EyeShape& eyeShape(int shape);

/// What a frame of `Eyes` shows.
EyeChoice eyeOnFrame(int frame);

/// The shape and style whose swatches a page of the Eye section offers.
EyeChoice eyeOnPage(int page);

}  // namespace avatar
