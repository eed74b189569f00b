#include "artwork/timelines.h"

#include "clothes_background/scenes.h"
#include "display/frame_clock.h"

namespace avatar {
namespace {

// Stops the clip when an animation that is played from `firstFrame` has run its length.
void stopAfter(Clip& clip, int firstFrame, int length) {
  clip.setScript(firstFrame + length - 1, [&clip] { clip.stop(); });
}

void addMusic(Clip& tune, Platform& platform, const Sound& music) {
  tune.setScript(1, [&platform, &music] {
    if (platform.lifecycle.inForeground()) platform.audio.loop(music);
  });
  // The sound joins up by itself, so the clip must not come round to frame 1 and start it again.
  tune.setLoop(2, 1 + static_cast<int>(music.length() * kStepsPerSecond / Sound::kSampleRate));
  tune.playFrom(1);
}

}  // namespace

void addTimelines(Root_Screen& root, const ArtLibrary& art, const Sound& music) {
  Editor& editor = root.MALE_type;
  const Drawing controls = art.drawing("interface/controls");
  for (auto& [name, clip] : editor.clips()) {
    if (clip.kind == ClipKind::OptionButton)
      stopAfter(clip, kHighlightFrame, controls.duration("button"));
    if (clip.kind == ClipKind::Tab) stopAfter(clip, kPressFrame, controls.duration("tab"));
    if (clip.kind == ClipKind::Arrow) stopAfter(clip, kPressFrame, controls.duration("forward"));
  }
  const Drawing overlays = art.drawing("interface/overlays");
  stopAfter(editor.clip("CAMERA_FLASH"), kPressFrame, overlays.duration("flash"));
  stopAfter(editor.notice(), kPressFrame, overlays.duration("notice"));
  stopAfter(root.Title_Page, kPressFrame, art.drawing("interface/title").duration("opening"));

  for (int tone = 1; tone <= kSkinTones; ++tone)
    editor.clip("MBody").setLabel(tone, named("c", tone));

  Clip& scenes = editor.clip("BG_ANI_1");
  for (const Scene& scene : kScenes)
    scenes.setLoop(scene.firstFrame, scene.firstFrame + scene.frameCount - 1);
  scenes.playFrom(1);

  addMusic(editor.clip("Tune"), editor.platform(), music);
}

}  // namespace avatar
