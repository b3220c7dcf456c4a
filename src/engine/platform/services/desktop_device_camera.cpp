/*
 * Finds webcams, opens one and copies its frames into a texture. Scan is the common base:
 * devices() lists what it finds, and Play scans again to turn a name into a device path. Play
 * negotiates the format and sizes the frame buffer and the texture, which Update then fills
 * whenever the driver has a new frame. The open descriptor in _fd marks the camera as playing, and
 * Stop resets it.
 */
#include "engine/platform/services/desktop_device_camera.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/platform/debug_log.h"
#include "engine/render/texture2d.h"

#ifdef SALON_HAVE_V4L2
#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#endif

namespace engine {

namespace {

// "video12" -> 12; -1 for anything else
int VideoNumber(const std::string& file) {
  if (file.rfind("video", 0) != 0 || file.size() == 5) return -1;
  int n = 0;
  for (size_t i = 5; i < file.size(); ++i) {
    // The check on n comes before the multiplication, so n never exceeds 1000009 and cannot
    // overflow an int.
    if (file[i] < '0' || file[i] > '9' || n > 100000) return -1;
    n = n * 10 + (file[i] - '0');
  }
  return n;
}

#ifdef SALON_HAVE_V4L2
// A signal can interrupt the call before it does its work; that is no device error, so it is
// repeated.
int Ioctl(int fd, unsigned long request, void* arg) {
  int r;
  do r = v4l2_ioctl(fd, request, arg);
  while (r < 0 && errno == EINTR);
  return r;
}
#endif

}  // namespace

DesktopDeviceCamera::DesktopDeviceCamera(std::string deviceFolder) : _folder(std::move(deviceFolder)) {}

DesktopDeviceCamera::~DesktopDeviceCamera() {
  Stop();
}

std::vector<DesktopDeviceCamera::Found> DesktopDeviceCamera::Scan() const {
  std::vector<std::pair<int, std::string>> nodes;
  std::error_code ec;
  // With the error code overload a missing folder gives an empty loop instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(_folder, ec)) {
    const int n = VideoNumber(e.path().filename().string());
    struct stat st {};
    // only character devices: a stray file of that name is not a camera
    if (n >= 0 && ::stat(e.path().c_str(), &st) == 0 && S_ISCHR(st.st_mode)) nodes.emplace_back(n, e.path());
  }
  // Sorted by number, not by text, so video2 comes before video10 and the camera names follow that
  // order.
  std::sort(nodes.begin(), nodes.end());
  std::vector<Found> found;
#ifdef SALON_HAVE_V4L2
  for (const auto& [n, path] : nodes) {
    const int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) continue;
    v4l2_capability cap{};
    const bool ok = Ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0;
    v4l2_close(fd);
    // One device can own several nodes. When the driver fills device_caps, those describe this
    // node alone, while capabilities covers the whole device.
    const unsigned caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
    if (!ok || !(caps & V4L2_CAP_VIDEO_CAPTURE)) continue;  // metadata nodes and output devices
    CameraDevice d;
    // Numbered by accepted cameras, not by node: if video0 and video2 capture and video1 is
    // metadata, the names are "Camera 1" and "Camera 2".
    d.name = "Camera " + std::to_string(found.size() + 1);
    d.label = reinterpret_cast<const char*>(cap.card);
    d.isFrontFacing = found.empty();  // a desktop's first webcam faces the player
    found.push_back({d, path});
  }
#endif
  return found;
}

std::vector<CameraDevice> DesktopDeviceCamera::devices() {
  std::vector<CameraDevice> out;
  for (const Found& f : Scan()) out.push_back(f.device);
  return out;
}

// An empty name takes the first camera. The running camera is stopped only after the lookup
// succeeds, so an unknown name leaves it playing, while a failed open or format leaves none
// playing.
CameraError DesktopDeviceCamera::Play(const std::string& name) {
  const std::vector<Found> found = Scan();
  if (found.empty()) return CameraError::NoCamera;
  auto it = std::find_if(found.begin(), found.end(),
                         [&](const Found& f) { return name.empty() || f.device.name == name; });
  if (it == found.end()) return CameraError::UnknownCamera;
  Stop();
#ifdef SALON_HAVE_V4L2
  const int fd = v4l2_open(it->path.c_str(), O_RDWR | O_NONBLOCK);
  if (fd < 0) {
    Debug::LogWarning("Camera " + it->path + " cannot be opened: " + std::strerror(errno));
    return CameraError::OpenFailed;
  }
  v4l2_format fmt{};
  fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  fmt.fmt.pix.width = 640;  // the usual webcam default; the driver picks the nearest it has
  fmt.fmt.pix.height = 480;
  fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;  // libv4l2 converts to it
  fmt.fmt.pix.field = V4L2_FIELD_ANY;
  // A successful call may still have changed the request, so the format and size the driver wrote
  // back are checked before they are used.
  if (Ioctl(fd, VIDIOC_S_FMT, &fmt) < 0 || fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24 ||
      fmt.fmt.pix.width == 0 || fmt.fmt.pix.height == 0) {
    v4l2_close(fd);
    return CameraError::UnsupportedFormat;
  }
  _fd = fd;
  _width = static_cast<int>(fmt.fmt.pix.width);
  _height = static_cast<int>(fmt.fmt.pix.height);
  // Rows may be padded, so the larger of the reported and the packed length counts. At 640x480
  // packed RGB that is 1920 bytes a row and 921600 for the frame.
  const size_t stride = std::max<size_t>(fmt.fmt.pix.bytesperline, static_cast<size_t>(_width) * 3);
  _frame.assign(std::max<size_t>(fmt.fmt.pix.sizeimage, stride * _height), 0);
  // The texture is replaced only when the size changes, so holders of the earlier pointer go on
  // seeing new frames after a restart.
  if (!_texture || _texture->width() != _width || _texture->height() != _height)
    _texture =
        Texture2D::FromRgba(_width, _height, std::vector<uint8_t>(static_cast<size_t>(_width) * _height * 4));
  Debug::Log("Camera started: " + it->device.name + " (" + it->device.label + ") " + std::to_string(_width) +
             "x" + std::to_string(_height));
  return CameraError::None;
#else
  Debug::LogWarning("This build has no camera support (libv4l2 was missing)");
  return CameraError::OpenFailed;
#endif
}

// May be called repeatedly. The texture and size are kept, so the last picture stays available.
void DesktopDeviceCamera::Stop() {
#ifdef SALON_HAVE_V4L2
  if (_fd >= 0) v4l2_close(_fd);
#endif
  _fd = -1;
}

bool DesktopDeviceCamera::Update() {
#ifdef SALON_HAVE_V4L2
  if (_fd < 0 || !_texture) return false;
  const ssize_t n = v4l2_read(_fd, _frame.data(), _frame.size());
  if (n <= 0) return false;  // nothing new yet (non-blocking), or a hiccup: keep the last picture
  // The row length comes from the bytes really read: 921600 / 480 = 1920. This also keeps the row
  // reads below inside the data received.
  const size_t stride = static_cast<size_t>(n) / static_cast<size_t>(_height);
  if (stride < static_cast<size_t>(_width) * 3) return false;  // a short frame
  std::vector<uint8_t>& px = _texture->rawData();
  for (int y = 0; y < _height; ++y) {
    const unsigned char* src = &_frame[static_cast<size_t>(y) * stride];
    uint8_t* dst = &px[static_cast<size_t>(y) * _width * 4];
    for (int x = 0; x < _width; ++x) {
      dst[x * 4] = src[x * 3];
      dst[x * 4 + 1] = src[x * 3 + 1];
      dst[x * 4 + 2] = src[x * 3 + 2];
      dst[x * 4 + 3] = 255;
    }
  }
  _texture->Apply();
  return true;
#else
  return false;
#endif
}

}  // namespace engine
