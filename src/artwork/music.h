#pragma once

#include "artwork/score.h"
#include "platform/audio.h"

namespace avatar {

/// The tune, synthesised from its score as it is asked for.
class Music final : public Sound {
 public:
  std::size_t length() const override;
  void render(std::size_t position, std::span<float> samples) const override;

 private:
  const Score score_ = theTune();
};

}  // namespace avatar
