#pragma once

#include "artwork/brush.h"
#include "artwork/portrait.h"
#include "hair_accessories/glasses_groups.h"

namespace avatar {

/// The palette from which a group of glasses takes its lenses.
Palette lensPalette(const GlassesGroup& group);

/// Paints the person, from the hair behind the neck to the fringe.
void paintFigure(const Brush& brush, const Portrait& portrait);

/// Paints a pupil style of an eye shape round the brush's origin.
void paintPupil(const Brush& brush, int eyes, int pupil);

/// Paints a backdrop colour with a scene over it, at the brush's time.
void paintBackground(const Brush& brush, int backdrop, int scene);

}  // namespace avatar
