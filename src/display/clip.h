#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace avatar {

/// What a tap does, under the name by which it is known.
struct Handler {
  std::string name;
  std::function<void()> run;
};

/// A named timeline with frames counted from 1. It starts visible and standing on frame 1.
class Clip {
 public:
  explicit Clip(std::string name) : name_(std::move(name)) {}
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& name() const { return name_; }
  int frame() const { return frame_; }
  bool visible() const { return visible_; }
  bool playing() const { return playing_; }

  /// Whether the clip has come on screen, from when on it runs scripts and takes steps.
  bool onStage() const { return onStage_; }

  /// The label of the current frame; empty if it has none.
  std::string_view currentLabel() const;

  /// Goes to the frame, stays there and runs its script.
  void showFrame(int frame);

  /// Goes to the frame, runs its script and moves on with every step until stopped.
  void playFrom(int frame);

  void stop() { playing_ = false; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  void toggle() { visible_ = !visible_; }

  /// Names a frame.
  void setLabel(int frame, std::string label) { labels_[frame] = std::move(label); }

  /// Runs the script on every arrival on the frame.
  void setScript(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }

  /// Makes playing go on from `last` to `first`.
  void setLoop(int first, int last) { loops_[last] = first; }

  /// Nests a clip, which comes on screen when this one first reaches the frame.
  void place(Clip& child, int frame = 1) { children_.push_back({&child, frame}); }

  /// Brings the clip on screen, arriving on its current frame.
  void enterStage();

  /// Moves this clip and those nested in it on by one frame where they are playing.
  void step();

  /// The handlers that a tap runs, in order.
  const std::vector<Handler>& handlers() const { return handlers_; }
  void addHandler(Handler handler) { handlers_.push_back(std::move(handler)); }
  void clearHandlers() { handlers_.clear(); }

  /// Runs the handlers that the clip carries now; changes they make serve later taps only.
  void tap();

 private:
  struct Child {
    Clip* clip;
    int firstFrame;
  };

  void arriveOn(int frame);

  std::string name_;
  int frame_ = 1;
  bool playing_ = false;
  bool visible_ = true;
  bool onStage_ = false;
  std::map<int, std::string> labels_;
  std::map<int, std::function<void()>> scripts_;
  std::map<int, int> loops_;
  std::vector<Child> children_;
  std::vector<Handler> handlers_;
};

}  // namespace avatar
