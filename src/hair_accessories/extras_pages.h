#pragma once

#include "shell/sections.h"

namespace avatar {

/// The three main pages of the Extras section.
inline constexpr int kGlassesPage = sectionOf("Extras").mainPages[0];
inline constexpr int kDetailsPage = sectionOf("Extras").mainPages[1];
inline constexpr int kEarringsPage = sectionOf("Extras").mainPages[2];

/// The details page's first buttons stand for the blushes, the rest for the face details.
inline constexpr std::array kBlushes = {"Blush_a", "Blush_b"};
inline constexpr int kBlushCount = kBlushes.size();

}  // namespace avatar
