/*
 * Converts an SVG shape element into the verbs and 16-bit steps of an Outline. outlineOf chooses
 * the route: path data and point lists go through the command loop in addPathData, while the other
 * shapes drive OutlineBuilder directly. The builder reduces quadratics and arcs to cubic curves,
 * and its add is the one place where verbs and steps are stored. It holds the current point, the
 * start of the subpath and the last rounded position, so its calls must come in drawing order.
 */
#include "art_compiler/outline.h"

#include <cctype>
#include <complex>
#include <limits>

#include "art_compiler/scanner.h"

namespace avatar {
namespace {

using Vector = std::complex<float>;

constexpr float kPi = std::numbers::pi_v<float>;

class OutlineBuilder {
 public:
  Vector at() const { return at_; }
  Outline finish() { return std::move(outline_); }

  void move(Vector to) {
    add(Path::Verb::Move, {to});
    start_ = to;
  }
  void line(Vector to) { add(Path::Verb::Line, {to}); }
  void curve(Vector first, Vector second, Vector to) {
    add(Path::Verb::Curve, {first, second, to});
  }
  // Raises the degree: each cubic handle lies two thirds of the way from an end to the control
  // point. From 0 by control 3 to 6, the handles are 2 and 4.
  void quadratic(Vector control, Vector to) {
    curve((at_ + 2.F * control) / 3.F, (to + 2.F * control) / 3.F, to);
  }
  // Close stores no steps, so the current point returns to the start while lastX_ and lastY_ stay
  // at the last stored point. The next step is therefore measured from there.
  void close() {
    add(Path::Verb::Close, {});
    at_ = start_;
  }

  // Finds the arc on a unit circle, then lays a curve on each quarter turn of it.
  void arc(Vector radii, float degrees, bool large, bool clockwise, Vector to) {
    // Without this, a zero radius or equal ends would lead to a division by zero further down.
    if (radii.real() == 0 || radii.imag() == 0 || to == at_) return line(to);
    const Vector turn = std::polar(1.F, degrees * kPi / 180);
    const Vector chord = (to - at_) / turn;
    // Half the chord, measured where the ellipse is an unrotated circle of radius 1.
    Vector half(chord.real() / std::abs(radii.real()) / 2,
                chord.imag() / std::abs(radii.imag()) / 2);
    // Radii too short to span the chord are enlarged until they just do. With radii of 1 and a
    // chord of 4, half is 2, so growth is 2 and half becomes 1; placed multiplies the growth back
    // in.
    const float growth = std::max(1.F, std::abs(half));
    half /= growth;
    // The centre's distance from the chord, as a multiple of half. For a half of length 0.6 it is
    // 1.333, and 0.6 times that is 0.8. The inner max keeps a rounding error from giving the root
    // of a negative number.
    const float depth = std::sqrt(std::max(0.F, 1 / std::norm(half) - 1));
    // Multiplying by an imaginary number turns half by a right angle, and the sign picks one of
    // the two circles through both ends.
    const Vector centre = half * Vector(0, large == clockwise ? -depth : depth);
    const Vector middle = (at_ + to) / 2.F;
    const auto placed = [&](Vector onCircle) {
      const Vector p = (centre + onCircle) * growth;
      return middle +
             turn * Vector(p.real() * std::abs(radii.real()), p.imag() * std::abs(radii.imag()));
    };
    Vector from = -half - centre;
    float sweep = std::arg((half - centre) / from);
    // std::arg gives the shorter way round, so a sweep against the wanted direction is replaced by
    // the rest of the turn: -90 degrees becomes 270 when clockwise. Positive is clockwise because
    // y points down.
    if ((sweep > 0) != clockwise) sweep += clockwise ? 2 * kPi : -2 * kPi;
    // Keeps a rounding error from adding a piece: a half turn that comes out as 2.0000002 quarters
    // still makes two.
    constexpr float kSlack = 1e-3F;
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - kSlack)));
    // The imaginary part is the handle's length along the tangent, about 0.552 for a quarter turn.
    // It takes the sign of the sweep, and the conjugate points back from the far end.
    const Vector handle(1, 4 * std::tan(sweep / pieces / 4) / 3);
    for (int piece = 1; piece <= pieces; ++piece) {
      const Vector next = from * std::polar(1.F, sweep / pieces);
      // The last piece ends at the given point itself, so rounding in the trigonometry cannot
      // shift where the next command starts.
      curve(placed(from * handle), placed(next * std::conj(handle)),
            piece == pieces ? to : placed(next));
      from = next;
    }
  }

 private:
  void add(Path::Verb verb, std::initializer_list<Vector> points) {
    if (outline_.verbs.empty() && verb != Path::Verb::Move)
      throw ArtError("a path must start with M");
    outline_.verbs.push_back(verb);
    for (const Vector point : points) {
      addStep(lastX_, point.real());
      addStep(lastY_, point.imag());
      at_ = point;
    }
  }

  void addStep(long& last, float coordinate) {
    // The position is rounded before the difference is taken, so errors don't add up. Positions of
    // 0.4, 0.8 and 1.2 steps are stored as 0, 1 and 0, which still sum to 1.
    const long next = std::lround(coordinate * Path::kStepsPerUnit);
    if (std::abs(next) > std::numeric_limits<std::int16_t>::max())
      throw ArtError("the coordinate " + std::to_string(coordinate) + " is too far out");
    outline_.steps.push_back(static_cast<std::int16_t>(next - last));
    last = next;
  }

  Outline outline_;
  Vector at_;
  Vector start_;
  long lastX_ = 0;
  long lastY_ = 0;
};

Vector nextVector(Scanner& scanner) {
  const float x = scanner.number();
  return {x, scanner.number()};
}

// Takes one character, not a number, because flags may be written without separators: "0110" is
// the flags 0 and 1, then the number 10.
bool nextFlag(Scanner& scanner) {
  const char flag = scanner.character();
  if (flag != '0' && flag != '1') throw ArtError("an arc's flag must be 0 or 1");
  return flag == '1';
}

void addPathData(OutlineBuilder& path, std::string_view data) {
  char command = 0;
  char previous = 0;
  Vector control;
  for (Scanner scanner(data); !scanner.atEnd();) {
    // A number here repeats the last command. Z takes no numbers, so after it a character is
    // always read; otherwise a stray number would repeat Z for ever without being consumed.
    if (!scanner.atNumber() || previous == 'Z') command = scanner.character();
    const char kind = static_cast<char>(std::toupper(command));
    // Fixed before the command adds anything, so all points of a relative curve count from where
    // that curve starts.
    const Vector origin = kind == command ? Vector() : path.at();
    const auto point = [&] { return origin + nextVector(scanner); };
    // Mirrors the last control point through the current point, 7 through 10 giving 13, but only
    // after a curve of the same family. After other commands the control is the current point.
    const auto reflected = [&](char a, char b) {
      return previous == a || previous == b ? 2.F * path.at() - control : path.at();
    };
    if (kind == 'M') {
      path.move(point());
      // Further pairs after a move are lines, relative if the move was.
      command = kind == command ? 'L' : 'l';
    } else if (kind == 'L') {
      path.line(point());
    } else if (kind == 'H') {
      path.line({origin.real() + scanner.number(), path.at().imag()});
    } else if (kind == 'V') {
      path.line({path.at().real(), origin.imag() + scanner.number()});
    } else if (kind == 'C' || kind == 'S') {
      const Vector first = kind == 'C' ? point() : reflected('C', 'S');
      control = point();
      path.curve(first, control, point());
    } else if (kind == 'Q' || kind == 'T') {
      control = kind == 'Q' ? point() : reflected('Q', 'T');
      path.quadratic(control, point());
    } else if (kind == 'A') {
      const Vector radii = nextVector(scanner);
      const float degrees = scanner.number();
      const bool large = nextFlag(scanner);
      const bool clockwise = nextFlag(scanner);
      path.arc(radii, degrees, large, clockwise, point());
    } else if (kind == 'Z') {
      path.close();
    } else {
      throw ArtError("unknown path command " + inQuotes({&command, 1}));
    }
    previous = kind;
  }
}

// Two half turns, because arc would take a full one, whose ends coincide, for a line.
void addEllipse(OutlineBuilder& path, Vector centre, Vector radii) {
  path.move(centre + radii.real());
  path.arc(radii, 0, false, true, centre - radii.real());
  path.arc(radii, 0, false, true, centre + radii.real());
  path.close();
}

void addRectangle(OutlineBuilder& path, Vector corner, Vector size, Vector rounding) {
  const float left = corner.real();
  const float top = corner.imag();
  const float right = left + size.real();
  const float bottom = top + size.imag();
  // A radius stops at half the side, so that opposite corners meet at most: 8 on a width of 10
  // becomes 5.
  const float rx = std::min(rounding.real(), size.real() / 2);
  const float ry = std::min(rounding.imag(), size.imag() / 2);
  const auto side = [&](Vector end, Vector roundTheCorner) {
    path.line(end);
    // A square corner has both points equal and needs no arc. If just one radius is zero they
    // differ, and arc falls back to a line.
    if (end != roundTheCorner) path.arc({rx, ry}, 0, false, true, roundTheCorner);
  };
  path.move({left + rx, top});
  side({right - rx, top}, {right, top + ry});
  side({right, bottom - ry}, {right - rx, bottom});
  side({left + rx, bottom}, {left, bottom - ry});
  side({left, top + ry}, {left + rx, top});
  path.close();
}

}  // namespace

float numberIn(pugi::xml_node element, const char* attribute, float absent) {
  const pugi::xml_attribute found = element.attribute(attribute);
  return found ? parseNumber(found.value()) : absent;
}

bool isShape(pugi::xml_node element) {
  const std::string_view name = element.name();
  return name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
         name == "line" || name == "polyline" || name == "polygon";
}

Outline outlineOf(pugi::xml_node shape) {
  const std::string_view name = shape.name();
  const auto pair = [&](const char* x, const char* y) {
    return Vector(numberIn(shape, x), numberIn(shape, y));
  };
  OutlineBuilder path;
  if (name == "path") {
    addPathData(path, shape.attribute("d").value());
  } else if (name == "rect") {
    // Either radius stands in for the other when it is absent: ry="4" alone gives 4 and 4. With
    // neither, both are 0.
    const float rx = numberIn(shape, "rx", numberIn(shape, "ry"));
    addRectangle(path, pair("x", "y"), pair("width", "height"), {rx, numberIn(shape, "ry", rx)});
  } else if (name == "circle" || name == "ellipse") {
    addEllipse(path, pair("cx", "cy"), name == "circle" ? pair("r", "r") : pair("rx", "ry"));
  } else if (name == "line") {
    path.move(pair("x1", "y1"));
    path.line(pair("x2", "y2"));
  } else {
    // The added M makes the list path data, in which the pairs after the first are implied lines.
    // An empty list throws, since M then lacks its point.
    addPathData(path, std::string("M") + shape.attribute("points").value());
    if (name == "polygon") path.close();
  }
  return path.finish();
}

}  // namespace avatar
