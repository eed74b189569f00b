#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires the pupil styles and iris colours. The eye-shape pages must be wired already.
void addPupils(PageRegistry& pages);

}  // namespace avatar
