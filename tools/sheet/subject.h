#pragma once

#include <random>
#include <string_view>
#include <vector>

#include "artwork/brush.h"
#include "artwork/portrait.h"
#include "hosts/desktop/cairo_canvas.h"

namespace avatar {

/// A portrait with its background: all that a saved picture shows.
struct Subject : Portrait {
  int backdrop = 2;
  int scene = 1;
  int moment = 1;  ///< The scene's frame.

  /// Paints the background and the figure.
  void paint(const Brush& brush) const;

  /// The picture that the app would save.
  CairoCanvas picture(const ArtLibrary& art) const;
};

/// One way in which subjects differ.
struct Trait {
  std::string_view name;
  int Subject::*field;
  std::string_view folder;  ///< Of its drawings; empty for a colour.
  std::string_view crop;    ///< In `interface/crops.svg`; empty for the whole picture.
  int count;                ///< 0 where the subject decides.

  /// The numbers that the trait can take on this subject.
  std::vector<int> members(const Subject& subject) const;

  /// Gives the subject that member; of earrings and blushes, all those listed.
  void set(Subject& subject, const std::vector<int>& numbers) const;
};

/// The trait of that name. Throws if there is none.
const Trait& traitNamed(std::string_view name);

/// A subject that a user could make, with accessories about as often as users choose them.
Subject randomSubject(std::mt19937& random);

}  // namespace avatar
