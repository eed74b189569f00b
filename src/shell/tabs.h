#pragma once

#include "shell/page.h"

namespace avatar {

/// Wires every tab to its first handler.
void wireTabs(Page& startPage);

/// Ends each section's first page by wiring the tab before it to its second handler.
void rewireTabs(PageRegistry& pages);

}  // namespace avatar
