/*
 * Keeps the output size and DPI in file-level variables, replacing non-positive sizes with 1 and
 * non-positive DPI with 96.
 */
#include "engine/platform/screen.h"

namespace engine {

namespace {
int g_w = 1080, g_h = 1920;
float g_dpi = 96;
}  // namespace

int Screen::width() {
  return g_w;
}
int Screen::height() {
  return g_h;
}
void Screen::SetSize(int w, int h) {
  g_w = w > 0 ? w : 1;
  g_h = h > 0 ? h : 1;
}
float Screen::dpi() {
  return g_dpi;
}
void Screen::SetDpi(float dpi) {
  g_dpi = dpi > 0 ? dpi : 96;
}

}  // namespace engine
