/*
 * Turns the state of the clips into sprites and tap areas. Both lists are built afresh from the
 * root screen on each call, so nothing about the current page is stored here. A sprite is given an
 * area, a look holding the values its picture depends on, and a function that paints it; the list
 * runs from the background to the overlays and the title.
 */
#include "artwork/artwork.h"

#include "artwork/controls.h"
#include "artwork/figure.h"
#include "artwork/layout.h"
#include "artwork/panel.h"
#include "artwork/sprite_maker.h"
#include "artwork/timelines.h"
#include "artwork/title_page.h"
#include "artwork/worn.h"
#include "clothes_background/scenes.h"
#include "shell/sections.h"

namespace avatar {
namespace {

Sprite backgroundSprite(const ArtLibrary& art, Editor& editor) {
  const int backdrop = editor.backdrops().shown();
  const int frame = editor.clip("BG_ANI_1").frame();
  const Scene scene = sceneOnFrame(frame);
  // A scene without motion stays at time 0, so its look is the same on each of its frames. A
  // moving scene counts from its own start: frame 130 of a scene that begins on 121 is time 9.
  const bool moves = art.option("scenes", scene.number).duration("scene") > 0;
  const int time = moves ? frame - scene.firstFrame : 0;
  return makeSprite(
      art, areaOf(art, "picture"), {SpriteKind::Background, {backdrop, scene.number, time}},
      [=](const Brush& brush) { paintBackground(brush.after(time), backdrop, scene.number); });
}

Sprite figureSprite(const ArtLibrary& art, const Portrait& worn) {
  return makeSprite(art, areaOf(art, "picture"), {SpriteKind::Figure, {}, worn},
                    [=](const Brush& brush) { paintFigure(brush, worn); });
}

// The painter keeps `name` as a pointer, so it must outlive the sprite, as a string literal does.
// The overlay's time is 0 on the press frame.
Sprite overlaySprite(const ArtLibrary& art, SpriteKind kind, const char* name, const Clip& clip) {
  const int time = clip.frame() - kPressFrame;
  return makeSprite(art, areaOf(art, name), {kind, {time}}, [=](const Brush& brush) {
    brush.after(time).paint(brush.art.drawing("interface/overlays")[name]);
  });
}

}  // namespace

Artwork::Artwork(Root_Screen& root, const ArtTables& tables) : root_(root), art_(tables) {
  addTimelines(root, art_, music_);
}

std::vector<Sprite> Artwork::sprites() const {
  const Clip& title = root_.Title_Page;
  if (!root_.MALE_type.onStage()) return {titleSprite(art_, title.frame())};
  std::vector<Sprite> sprites = editorSprites();
  // The title comes last while it still plays, after the editor's sprites that it gives way to.
  if (title.playing()) sprites.push_back(titleSprite(art_, title.frame()));
  return sprites;
}

// Draws the first page at or after the current frame: with pages on 10 and 20, frame 13 shows page
// 20. Such a page must exist, because the search result is dereferenced directly.
std::vector<Sprite> Artwork::editorSprites() const {
  Editor& editor = root_.MALE_type;
  // A frame that is passed on the way to a page is a picture of that page, so nothing flickers.
  const int page = editor.pages().lower_bound(editor.frame())->first;
  const std::vector<EditorClip*> controls = editor.offeredOn(page);
  const Portrait worn = portraitOf(editor);

  std::vector<Sprite> sprites = {backgroundSprite(art_, editor), figureSprite(art_, worn),
                                 panelSprite(art_, page, controls)};
  // The wall gets no sprite here, yet tapAreas lists it with the other controls.
  for (const EditorClip* control : controls)
    if (control->name() != "invisible_wall")
      sprites.push_back(controlSprite(art_, editor, *control, page, worn));
  if (const Clip& flash = editor.clip("CAMERA_FLASH"); flash.playing() && page == kFinalView)
    sprites.push_back(overlaySprite(art_, SpriteKind::Flash, "flash", flash));
  if (editor.notice().playing())
    sprites.push_back(overlaySprite(art_, SpriteKind::Notice, "notice", editor.notice()));
  return sprites;
}

// Asks with the editor's own frame, not the page that editorSprites moves on to, so what can be
// tapped follows where the editor really stands.
std::vector<TapArea> Artwork::tapAreas() const {
  Editor& editor = root_.MALE_type;
  if (!editor.onStage()) return {{&root_.Title_Page, areaOf(art_, "stage")}};
  std::vector<TapArea> areas;
  for (EditorClip* control : editor.offeredOn(editor.frame()))
    areas.push_back({control, placeOf(art_, *control, editor.frame())});
  return areas;
}

}  // namespace avatar
