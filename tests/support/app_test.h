#pragma once

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "app/app.h"
#include "hosts/desktop/cairo_canvas.h"
#include "shell/sections.h"

namespace avatar {

using Names = std::set<std::string>;
using Strings = std::vector<std::string>;

/// Records what it is told.
struct FakeAudio final : Audio {
  void loop(const Sound&) override { calls.push_back("loop"); }
  void stopAll() override { calls.push_back("stop"); }

  Strings calls;
};

/// Keeps its pictures, and leaves their requests for the test to answer.
struct FakeLibrary final : PhotoLibrary {
  bool canAdd() override { return able; }
  std::unique_ptr<Canvas> makeRaster(int width, int height) override {
    return std::make_unique<CairoCanvas>(width, height);
  }
  void add(std::unique_ptr<Canvas> raster, Request request) override {
    pictures.push_back(std::move(static_cast<CairoCanvas&>(*raster)));
    requests.push_back(std::move(request));
  }

  bool able = true;
  std::vector<CairoCanvas> pictures;
  std::vector<Request> requests;
};

/// The app on its title page, on a platform of fakes.
struct TestApp {
  explicit TestApp(const std::string& adUnit = "")
      : platform{audio, photos, [this](const std::string& line) { log.push_back(line); },
                 Advertising(adUnit)} {}

  /// Touches the middle of a control through the hit test, without a step.
  void touch(const std::string& name) {
    for (const TapArea& area : stage.scenery().tapAreas())
      if (area.clip->name() == name) {
        stage.press(area.box.centre());
        return stage.release(area.box.centre());
      }
    throw std::runtime_error(name + " is not offered on page " + std::to_string(editor.frame()));
  }

  /// Touches each of the controls, which spaces separate, with a step after each.
  void tap(const std::string& names) {
    for (const std::string& name : words(names)) {
      touch(name);
      stage.step();
    }
  }

  void step(int steps) {
    while (steps-- > 0) stage.step();
  }

  int frame(const std::string& clip) { return editor.clip(clip).frame(); }

  /// The frames on which the members of a family stand.
  std::set<int> frames(const std::string& family) {
    std::set<int> found;
    for (int number = 1; number <= editor.family(family).size(); ++number)
      found.insert(frame(member(family, number)));
    return found;
  }

  /// The numbers of a family's visible members.
  std::set<int> shown(const std::string& family) {
    std::set<int> found;
    for (int number = 1; number <= editor.family(family).size(); ++number)
      if (editor.family(family)[number].visible()) found.insert(number);
    return found;
  }

  /// The names of a control's handlers, in order.
  Strings handlers(const std::string& control) {
    Strings names;
    for (const Handler& handler : editor.clip(control).handlers()) names.push_back(handler.name);
    return names;
  }

  /// What takes a tap now besides the tabs.
  Names offered() {
    Names names;
    for (const TapArea& area : stage.scenery().tapAreas()) names.insert(area.clip->name());
    for (const Section& section : kSections) names.erase(section.tab);
    return names;
  }

  /// The whole stage, drawn from its paths.
  CairoCanvas shot() {
    CairoCanvas canvas(kStageWidth, kStageHeight);
    stage.draw(canvas, {0, 0, kStageWidth, kStageHeight});
    return canvas;
  }

  /// The words of a text, with "chin_1-3" standing for "chin_1 chin_2 chin_3".
  static Strings words(const std::string& text) {
    Strings list;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
      const std::size_t dash = word.find('-');
      const std::string first = word.substr(0, dash);
      list.push_back(first);
      const auto [family, number] = membershipOf(first);
      for (int next = number + 1; dash != word.npos && next <= std::stoi(word.substr(dash + 1));
           ++next)
        list.push_back(member(family, next));
    }
    return list;
  }

  /// The same as a set.
  static Names names(const std::string& text) {
    const Strings list = words(text);
    return {list.begin(), list.end()};
  }

  FakeAudio audio;
  FakeLibrary photos;
  Strings log;
  Platform platform;
  App app{platform};
  Stage& stage = app.stage();
  Editor& editor = app.editor();
};

/// A test that begins on the editor's start page, with the title page out of the way.
struct EditorTest : testing::Test, TestApp {
  EditorTest() {
    touch("Title_Page");
    step(60);
  }
};

/// Shorthand for the sets of numbers that `frames` and `shown` return.
using Numbers = std::set<int>;

}  // namespace avatar
