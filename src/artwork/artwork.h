#pragma once

#include "artwork/art_library.h"
#include "artwork/music.h"
#include "display/scenery.h"
#include "shell/root_screen.h"

namespace avatar {

/// Gives the root screen and all the clips in it their timelines, looks and places.
class Artwork final : public Scenery {
 public:
  Artwork(Root_Screen& root, const ArtTables& tables);

  const ArtLibrary& library() const { return art_; }

  std::vector<Sprite> sprites() const override;
  std::vector<TapArea> tapAreas() const override;

 private:
  std::vector<Sprite> editorSprites() const;

  Root_Screen& root_;
  ArtLibrary art_;
  Music music_;
};

}  // namespace avatar
