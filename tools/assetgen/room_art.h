// The salon rooms: the wide salon wall that slides behind the picker pages,
// its blurred copy behind the home screen, and the photo rooms (the four
// theme looks and the extra decoration backdrops share one painter).
#pragma once
#include <cairo.h>

namespace assetgen::room {

/// Seasonal dressing of the salon; values match the game's theme numbers.
enum class Season { Default = 0, Christmas = 1, Halloween = 2, RedSanta = 3 };

/// Salon wall panorama size in pixels (100 px per world unit). The wall slides 21 units across the
/// seven picker pages on a phone (x 10.5 to -10.5), so it is 32.4 units wide: a 10.8-unit screen
/// never sees past its edges at either end.
constexpr int kSalonW = 3240;
constexpr int kSalonH = 1920;
/// Screen-sized pictures (the blurred salon and the photo rooms).
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;

/// Paints the full salon wall panorama (kSalonW x kSalonH) for a season.
void DrawSalon(cairo_t* cr, Season s);
/// Paints the home screen's soft, blurred view of the salon (kScreenW x kScreenH) on cr's target,
/// which must be an image surface of that size.
void DrawSalonBlur(cairo_t* cr, Season s);

/// Photo-room looks: the four seasons first (same numbers), then the extra decoration backdrops.
enum class PhotoLook { Default, Christmas, Halloween, RedSanta, Beach, Garden, Starry, Candy, Ocean, Sakura };
constexpr int kPhotoLookCount = 10;

/// Paints a photo room (kScreenW x kScreenH): a studio wall with a large framed backdrop area in the
/// middle (kPhotoWindow, where the photo backdrop slides in), curtains and lights around it.
void DrawPhotoRoom(cairo_t* cr, PhotoLook look);
/// The framed backdrop area of every photo room, in pixels from the top-left: x, y, w, h.
constexpr double kPhotoWindow[4] = {90, 200, 900, 1280};

}  // namespace assetgen::room
