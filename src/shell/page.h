#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace avatar {

class MALE_section_7;

/// The editor clip, by the short name that the sections use.
using Editor = MALE_section_7;

/// An editor frame with a script: what it does on arrival, and which controls it offers.
class Page {
 public:
  using Action = std::function<void(Editor&)>;

  /// On arrival, hangs the named handler on the control; the page offers the control.
  void wire(const std::string& control, std::string handler, Action action);

  /// On arrival, does something other than wiring.
  void run(Action operation) { operations_.push_back(std::move(operation)); }

  /// Offers the controls of those families that `parent` offers so far, with the wiring they have.
  void inherit(const Page& parent, std::initializer_list<std::string_view> families);

  /// The controls offered besides the tabs, which every page offers while they are shown.
  const std::set<std::string>& offers() const { return offers_; }

  /// The page script: stops the editor, then does the operations in order under the wiring rule.
  void arrive(Editor& editor) const;

 private:
  std::vector<Action> operations_;
  std::set<std::string> wired_;
  std::set<std::string> offers_;
};

/// The pages by their editor frames.
using PageRegistry = std::map<int, Page>;

}  // namespace avatar
