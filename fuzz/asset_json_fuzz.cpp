// Bytes as the game's asset files: the sound table, a customer's data file
// (as the roster card and the customer builder read it) and a picture
// header. The first byte picks which.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/frame_loop.h"
#include "engine/platform/debug_log.h"
#include "engine/render/picture_header.h"
#include "home/portrait_builder.h"
#include "kit/audio_manager.h"
#include "styling/customer_builder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      (void)AudioManager::ParseSoundTable(text, "fuzz");
      break;
    case 1:
      (void)ParseCustomerLook(text, data[0] % 24, "fuzz");
      break;
    case 2:
      (void)engine::ReadPictureSize(data + 1, size - 1);
      break;
    default:
      // the customer builder makes nodes: the world is emptied after each try
      (void)BuildCustomerFromText(text, "fuzz", nullptr);
      engine::FrameLoop::Get().ResetAll();
  }
  return 0;
}
