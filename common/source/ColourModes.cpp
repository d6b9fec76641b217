// Colour arithmetic of the fill and stroke colour popups. Touches only the colour it is given.
#include "ColourModes.hpp"

namespace colourmodes {

namespace {

// The components a kind has, in order; null count for kinds without components.
AIReal* Components(AIColor& color, int& count) {
  // Each kind returns its first component, and callers index from it up to count: one gray value,
  // cyan to black for CMYK, red to blue for RGB.
  switch (color.kind) {
    case kGrayColor:
      count = 1;
      return &color.c.g.gray;
    case kFourColor:
      count = 4;
      return &color.c.f.cyan;
    case kThreeColor:
      count = 3;
      return &color.c.rgb.red;
    // Kinds without components give null and count 0, so Apply returns at once and Intensify's
    // loop never runs.
    default:
      count = 0;
      return nullptr;
  }
}

// Component j of a swatch colour by position, whatever its kind (0 where it has none).
AIReal SwatchComponent(const AIColor& swatch, int j) {
  // Components takes a non-const colour, hence the copy. Positions are matched across kinds, so a
  // CMYK target taking from an RGB swatch gets red, green and blue, and 0 for black.
  AIColor copy = swatch;
  int count = 0;
  const AIReal* values = Components(copy, count);
  return j < count ? values[j] : 0;
}

// For negative i, i % 2 is -1, so negative indices count as even and the alternate modes leave
// them untouched.
bool Odd(int i) { return i % 2 == 1; }

}  // namespace

bool SetsPaint(int mode) {
  return mode == kRandomSwatches || mode == kToSwatch || mode == kAlternateSwatch ||
         mode == kAlternateInverted;
}

int ChooseSwatch(int s, int swatchCount) {
  // The upper clamp comes first, so with swatchCount below 2 the result is still 2. For example s
  // = 3 and S = 0 gives 0, then 2.
  if (s > swatchCount) s = swatchCount;
  if (s < 0) s = 0;
  if (s == 0 || s == 1) s = 2;
  return s;
}

void Apply(int mode, AIColor& color, const Step& step, Draw draw, void* drawContext) {
  // This mode is handled before the component lookup, so it replaces colours of any kind. A null
  // swatch leaves the colour as it was.
  if (mode == kRandomSwatches) {
    if (step.swatch != nullptr) color = *step.swatch;
    return;
  }
  int count = 0;
  AIReal* x = Components(color, count);
  if (x == nullptr) return;
  const bool cmyk = color.kind == kFourColor;
  const bool rgb = color.kind == kThreeColor;
  const int i = step.index;
  const int n = step.steps;
  const bool ratios = n != 0;
  // For example i = 2 and n = 4 give t = 0.5. When n = 0, t stays 0 and every ratio mode skips its
  // loop.
  const AIReal t = ratios ? static_cast<AIReal>(i) / static_cast<AIReal>(n) : 0;

  // RGB moves up towards 1, other kinds down towards 0. With t = 0.5, RGB 0.2 becomes 0.6 and gray
  // 0.8 becomes 0.4.
  auto toWhite = [&](AIReal& v, AIReal ratio) { v = rgb ? v + (1 - v) * ratio : v - v * ratio; };
  auto toBlack = [&](AIReal& v, AIReal ratio) { v = rgb ? v - v * ratio : v + (1 - v) * ratio; };

  switch (mode) {
    case kToWhite:
      if (ratios)
        for (int j = 0; j < count; ++j) toWhite(x[j], t);
      break;
    case kToBlack:
      if (ratios)
        for (int j = 0; j < count; ++j) toBlack(x[j], t);
      break;
    case kRandomColors:
      if (cmyk) {
        // Cyan, magenta and yellow are replaced, but black is only scaled by its draw. CMYK
        // therefore takes four draws and other kinds take count draws.
        for (int j = 0; j < 3; ++j) x[j] = draw(drawContext);
        x[3] = x[3] * draw(drawContext);
      } else {
        for (int j = 0; j < count; ++j) x[j] = draw(drawContext);
      }
      break;
    case kToWhiteMidpoint:
      if (!ratios) break;
      if (i <= step.halfSteps) {
        for (int j = 0; j < count; ++j) toWhite(x[j], t);
      } else {
        // Past the half steps the offset i − h is applied to the incoming colour, not to a faded
        // one. For example n = 10, h = 5, i = 7 gives d = 0.2, and gray 0.5 becomes 0.6.
        const AIReal d = static_cast<AIReal>(i - step.halfSteps) / static_cast<AIReal>(n);
        for (int j = 0; j < count; ++j) x[j] = rgb ? x[j] - (1 - x[j]) * d : x[j] + x[j] * d;
      }
      break;
    case kToSwatch:
      if (ratios && step.swatch != nullptr) {
        // This is a linear blend: at t = 1 each component equals the swatch's.
        for (int j = 0; j < count; ++j) x[j] = x[j] + (SwatchComponent(*step.swatch, j) - x[j]) * t;
      }
      break;
    case kToHalfColor:
      if (ratios) {
        // The divisor is 2n, so i = n only halves. For example gray 0.6 becomes 0.3.
        const AIReal half = static_cast<AIReal>(i) / static_cast<AIReal>(2 * n);
        for (int j = 0; j < count; ++j) x[j] = x[j] - x[j] * half;
      }
      break;
    case kToInverted:
      if (ratios)
        for (int j = 0; j < count; ++j) x[j] = x[j] + (1 - 2 * x[j]) * t;
      break;
    case kAlternateWhite:
      if (Odd(i))
        for (int j = 0; j < count; ++j) x[j] = rgb ? 1.0f : 0.0f;
      break;
    case kAlternateBlack:
      if (Odd(i))
        for (int j = 0; j < count; ++j) x[j] = rgb ? 0.0f : 1.0f;
      break;
    case kAlternateSwatch:
      if (Odd(i) && step.swatch != nullptr) {
        for (int j = 0; j < count; ++j) x[j] = SwatchComponent(*step.swatch, j);
      }
      break;
    case kAlternateInverted:
      if (Odd(i))
        for (int j = 0; j < count; ++j) x[j] = 1 - x[j];
      break;
    case kToHalfColorInverted:
      if (ratios) {
        const AIReal half = static_cast<AIReal>(i) / static_cast<AIReal>(2 * n);
        for (int j = 0; j < count; ++j) {
          // The test x > 1 − x/2 is x > 2/3. With half = 0.5, x = 0.8 becomes 0.7 and x = 0.4 also
          // becomes 0.7.
          x[j] = x[j] > 1 - x[j] / 2 ? x[j] - (1 - x[j]) * half : x[j] + (1 - x[j]) * half;
        }
      }
      break;
    case kTenPercentReduction:
      if (ratios)
        for (int j = 0; j < count; ++j) x[j] = x[j] - 0.9f * x[j] * t;
      break;
    default:
      break;
  }
}

bool Intensify(AIColor& color, int event, AIReal percent) {
  int count = 0;
  AIReal* x = Components(color, count);
  for (int j = 0; j < count; ++j) {
    // For example x = 0.5, event 2 and percent 10 give 0.6.
    x[j] = x[j] + static_cast<AIReal>(event) * percent * x[j] / 100;
  }
  return count > 0;
}

}  // namespace colourmodes
