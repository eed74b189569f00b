/*
 * Moves timelines from frame to frame: showing, playing, entering and stepping all go through
 * `arriveOn`, which runs the frame's script once the clip is on stage.
 */
#include "display/clip.h"

namespace avatar {

std::string_view Clip::currentLabel() const {
  const auto found = labels_.find(frame_);
  return found == labels_.end() ? std::string_view() : found->second;
}

void Clip::showFrame(int frame) {
  // Set before the arrival, so that the frame's script has the last word on playing.
  playing_ = false;
  arriveOn(frame);
}

void Clip::playFrom(int frame) {
  playing_ = true;
  arriveOn(frame);
}

void Clip::enterStage() {
  onStage_ = true;
  arriveOn(frame_);
}

void Clip::step() {
  if (!onStage_) return;
  // Children first, so that a frame which this clip's script gives them is seen.
  for (const Child& child : children_) child.clip->step();
  if (!playing_) return;
  const auto loop = loops_.find(frame_);
  arriveOn(loop == loops_.end() ? frame_ + 1 : loop->second);
}

void Clip::tap() {
  // A handler may clear or add handlers, which would invalidate a loop over `handlers_` itself.
  const std::vector<Handler> handlersAtTap = handlers_;
  for (const Handler& handler : handlersAtTap) handler.run();
}

void Clip::arriveOn(int frame) {
  frame_ = frame;
  if (!onStage_) return;
  for (const Child& child : children_)
    if (!child.clip->onStage_ && frame >= child.firstFrame) child.clip->enterStage();
  if (const auto script = scripts_.find(frame); script != scripts_.end()) script->second();
}

}  // namespace avatar
