/*
 * Turns an SVG animation element into a motion record plus a run of keys in the shared tables.
 * addMotion() first has the attributes checked, then reads kind and times, and finally appends the
 * keys and the motion that points at them by index. Whatever can't be reproduced throws an
 * ArtError instead of being dropped.
 */
#include "art_compiler/animation.h"

#include <set>

#include "art_compiler/scanner.h"
#include "display/frame_clock.h"

namespace avatar {
namespace {

void checkAttributes(pugi::xml_node animation) {
  const std::set<std::string> open = {"attributeName", "type", "values", "dur", "begin"};
  // These attributes pass only with exactly this value, so repeatCount=2 is refused. The code
  // further on can therefore go by whether the attribute is there.
  const std::set<std::string> fixed = {"additive=sum", "repeatCount=indefinite", "fill=freeze"};
  for (const pugi::xml_attribute attribute : animation.attributes()) {
    const std::string setting = std::string(attribute.name()) + "=" + attribute.value();
    if (!open.contains(attribute.name()) && !fixed.contains(setting))
      throw ArtError("unsupported in an animation: " + inQuotes(setting));
  }
}

Motion::Kind kindOf(pugi::xml_node animation) {
  const std::string_view target = animation.attribute("attributeName").value();
  const std::string_view type = animation.attribute("type").value();
  if (target == "opacity") return Motion::Kind::Fade;
  if (target == "transform" && !animation.attribute("additive"))
    throw ArtError("animateTransform needs additive=\"sum\"");
  if (target == "transform" && type == "translate") return Motion::Kind::Translate;
  if (target == "transform" && type == "scale") return Motion::Kind::Scale;
  if (target == "transform" && type == "rotate") return Motion::Kind::Rotate;
  // Names the type if there is one and otherwise the target, so an animate of fill reads "cannot
  // animate 'fill'".
  throw ArtError("cannot animate " + inQuotes(type.empty() ? target : type));
}

std::int16_t framesIn(std::string_view time) {
  if (!time.ends_with('s')) throw ArtError("expected seconds, not " + inQuotes(time));
  time.remove_suffix(1);
  return static_cast<std::int16_t>(std::lround(parseNumber(time) * kStepsPerSecond));
}

}  // namespace

bool isAnimation(pugi::xml_node element) {
  const std::string_view name = element.name();
  return name == "animate" || name == "animateTransform";
}

std::uint16_t addMotion(TableBuilder& builder, pugi::xml_node animation) {
  checkAttributes(animation);
  std::vector<float>& keys = builder.tables.keys;
  const std::vector<std::string> values = split(animation.attribute("values").value(), ';');
  // Built before the keys are appended, because the present size gives the index of the first one.
  // The division is exact, as every key is filled up to kNumbersPerKey.
  const Motion motion{kindOf(animation),
                      !animation.attribute("repeatCount").empty(),
                      narrowed(keys.size() / Motion::kNumbersPerKey),
                      narrowed(values.size()),
                      framesIn(animation.attribute("begin").as_string("0s")),
                      framesIn(animation.attribute("dur").value())};
  // A length of zero also comes from a dur so short that it rounds to no step.
  if (values.empty() || motion.length <= 0) throw ArtError("an animation needs values and a dur");
  for (const std::string& value : values) {
    std::vector<float> key = parseNumbers(value);
    // A single scale factor holds for both axes. Without the copy the padding below would make the
    // second factor 0 and flatten the shape.
    if (motion.kind == Motion::Kind::Scale && key.size() == 1) key.push_back(key[0]);
    // Missing numbers become 0 and surplus ones are dropped, which keeps the keys evenly spaced.
    key.resize(Motion::kNumbersPerKey);
    keys.insert(keys.end(), key.begin(), key.end());
  }
  builder.tables.motions.push_back(motion);
  return narrowed(builder.tables.motions.size() - 1);
}

}  // namespace avatar
