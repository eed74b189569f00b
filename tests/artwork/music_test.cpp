#include "artwork/music.h"

#include <gtest/gtest.h>

#include <cmath>

namespace avatar {
namespace {

TEST(Music, LastsHalfAMinuteAndNeitherClipsNorClicksNorDependsOnTheBlockSize) {
  const Music music;
  EXPECT_GE(music.length(), 30U * Sound::kSampleRate);
  std::vector<float> whole(music.length() + Sound::kSampleRate);
  music.render(0, whole);
  float peak = 0;
  float sharpestBend = 0;
  for (std::size_t i = 2; i < whole.size(); ++i) {
    peak = std::max(peak, std::abs(whole[i]));
    sharpestBend = std::max(sharpestBend, std::abs(whole[i] - 2 * whole[i - 1] + whole[i - 2]));
  }
  EXPECT_GT(peak, 0.2F);
  EXPECT_LT(peak, 0.9F);
  EXPECT_LT(sharpestBend, 0.05F);

  std::vector<float> block(1000);
  for (const std::size_t position :
       {std::size_t{12345}, music.length() - 500, music.length() + 77}) {
    music.render(position, block);
    for (std::size_t i = 0; i < block.size(); ++i)
      ASSERT_NEAR(block[i], whole[position + i], 1e-4) << position + i;
  }
}

}  // namespace
}  // namespace avatar
