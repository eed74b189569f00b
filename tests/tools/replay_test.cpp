/*
 * Runs text commands through a replay of the app, checking the state it prints and the errors it
 * throws.
 */
#include "replay/replay.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace avatar {
namespace {

using testing::HasSubstr;

TEST(Replay, ReportsTheStateAndRefusesBadCommands) {
  const ScratchFolder pictures;
  Replay replay(pictures.path);
  std::ostringstream out;
  // The touch leaves the title page, the empty line does nothing, and Face needs the one step to
  // reach page 5.
  for (const char* line : {"touch 320.5 600", "", "tap Face", "step 1", "pause", "resume", "state"})
    replay.execute(line, out);
  EXPECT_THAT(out.str(),
              testing::AllOf(testing::StartsWith(R"({"page":5,"clips":{)"),
                             HasSubstr(R"("Chins_2":[1,false])"),
                             HasSubstr(R"("handlers":["chin1a"]})"), testing::EndsWith("}}\n")));

  // These run on the same replay, still on the Face page, where Hair_1 isn't offered. Standard
  // float parsing accepts "nan", so that row checks that a coordinate must be a real number.
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "unknown command"}, {"step 1x", "bad number"},
      {"step -1", "bad number"},   {"touch 1 nan", "bad number"},
      {"touch 1", "missing"},      {"tap Hair_1", "not on screen"},
      {"state now", "unexpected"}, {"shot /no/such/folder.png", "cannot write"},
  };
  for (const auto& c : cases)
    EXPECT_THAT([&] { replay.execute(c.first, out); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.second)));
}

}  // namespace
}  // namespace avatar
