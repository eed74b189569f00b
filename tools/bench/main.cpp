// avatar-bench: how long the desktop host takes over its frames and pictures.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/screen.h"
#include "display/frame_clock.h"
#include "replay/replay.h"
#include "shell/sections.h"

namespace avatar {
namespace {

// The hair page with a fully dressed portrait, shown as in a window of the stage's size.
struct Dressed {
  Dressed() {
    tap({"Title_Page", "Eye", "eye_3", "Tone_10", "Mouth", "Tone_6", "Extras", "Glasses_1",
         kForwardB, "Detail_3", kForwardB, "Detail_2", "Detail_9", "Shirt", "Shirt_7", "Hair",
         "Hair_7"});
  }
  ~Dressed() { std::filesystem::remove_all(pictures); }

  void tap(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      replay.tap(name);
      // Replay::tap throws if the next clip is not on screen yet, so the app settles between taps.
      settle();
    }
  }

  void settle() {
    replay.step(kStepsPerSecond);
    screen.update();
  }

  // The process id keeps runs at the same time out of one another's folder.
  const std::filesystem::path pictures =
      std::filesystem::temp_directory_path() / ("avatar-bench-" + std::to_string(getpid()));
  // Declared after pictures, whose path it takes, and before screen, which is built from its app.
  Replay replay{pictures};
  CairoCanvas canvas{kStageWidth, kStageHeight};
  Screen screen{replay.app(), canvas, kStageWidth, kStageHeight};
};

void full_redraw(benchmark::State& state) {
  // Dressing happens before the loop, so it is not timed.
  Dressed app;
  for (auto _ : state) app.replay.app().stage().draw(app.canvas, {0, 0, kStageWidth, kStageHeight});
}

void steady_frame(benchmark::State& state) {
  Dressed app;
  for (auto _ : state) {
    app.replay.step(1);
    app.screen.update();
  }
}

void tap_to_frame(benchmark::State& state) {
  Dressed app;
  int taps = 0;
  for (auto _ : state) {
    // Cycles through members 1 to kButtonsPerPage, so that successive taps ask for different
    // members.
    app.replay.tap(member("Hair", 1 + taps++ % kButtonsPerPage));
    app.screen.update();
    // Settling readies the next tap and must stay out of the measured time.
    state.PauseTiming();
    app.settle();
    state.ResumeTiming();
  }
}

void save_picture(benchmark::State& state) {
  Dressed app;
  app.tap({"Background", kForward});
  for (auto _ : state) {
    app.replay.tap(kForward);
    // Finishing inside the loop makes the time cover the save and not just the tap.
    app.replay.photos().finish();
  }
}

void start_up(benchmark::State& state) {
  for (auto _ : state) {
    Replay replay({});
    benchmark::DoNotOptimize(replay.frame().pixels().data());
  }
}

// Wall time includes waiting, which the default processor time would miss.
BENCHMARK(full_redraw)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(steady_frame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(tap_to_frame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(save_picture)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(start_up)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace avatar

BENCHMARK_MAIN();
