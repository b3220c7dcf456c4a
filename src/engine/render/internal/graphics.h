// The drawing device: a window, or headless SDL's "offscreen" video driver
// whose OpenGL renderer runs over EGL (software renderer only when that
// fails). Everything on screen goes through SDL_RenderGeometry; consecutive
// draws with the same texture, blend mode and clip are merged into one call.
#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/blend_mode.h"
#include "engine/render/internal/geometry_batch.h"
#include "engine/render/texture2d.h"

namespace engine {

/// How Graphics::Init opens the output.
struct GraphicsConfig {
  /// Output size in pixels (a portrait window by default).
  int width = 540, height = 960;
  /// No window: the offscreen driver, for tests, screenshots and benchmarks.
  bool headless = false;
  /// The window may be resized by the user (ignored headless).
  bool resizable = true;
  /// Window title.
  std::string title = "Glossmere";
  /// Present waits for the display refresh (window only).
  bool vsync = true;
  /// Forces one SDL render driver ("opengl", "opengles2", "software"); empty: the SALON_RENDER_DRIVER
  /// environment variable when set, else OpenGL first.
  std::string renderDriver;
};

class Graphics {
 public:
  /// The one drawing device of the process (never freed).
  static Graphics& Get();
  /// Opens a window, or headless the SDL "offscreen" video driver with the OpenGL renderer over EGL
  /// (software renderer only when that fails). Output size in pixels; sets Screen::SetSize.
  /// Calling it again closes the current output first. False (and a log line) when nothing could be opened.
  bool Init(const GraphicsConfig& cfg);
  /// Closes the renderer and the window; textures re-upload after the next Init.
  void Shutdown();
  /// True between a successful Init and Shutdown.
  bool ready() const { return _renderer != nullptr; }
  /// True when the output is offscreen.
  bool headless() const { return _headless; }
  /// Null before Init (tests without graphics: drawing calls are no-ops).
  SDL_Renderer* renderer() const { return _renderer; }
  /// The window (an invisible one headless); null before Init.
  SDL_Window* window() const { return _window; }
  /// "opengl", "opengles2" or "software"; empty before Init.
  std::string backendName() const { return _backend; }
  /// Output width in pixels.
  int width() const { return _width; }
  /// Output height in pixels.
  int height() const { return _height; }
  /// Increases on every Init and Shutdown, so cached SDL textures know when their renderer is gone.
  unsigned generation() const { return _generation; }
  /// True when the renderer takes custom blend modes (the OpenGL ones; not the software renderer).
  bool customBlendSupported() const { return _customBlend; }
  /// True when quads sharing an edge meet without a seam. The software renderer draws each quad as a
  /// turned copy of its own, so a picture split into several quads shows lines there.
  bool seamlessQuads() const { return _renderer && _backend != "software"; }

  /// Draws the `src` pixel rect of `tex` onto a quad. corners are output pixels with y DOWN (SDL convention),
  /// in the order top-left, top-right, bottom-right, bottom-left; colour tints (multiplies) the texture.
  /// `unfilteredWhenExact`: sampled without filtering when the quad shows the texture texel for texel.
  void DrawQuad(SDL_Texture* tex, const SDL_FRect& src, const Vector2 corners[4], Color tint,
                BlendMode mode = BlendMode::Alpha, bool unfilteredWhenExact = false);
  /// Solid colour quad (tex = null white).
  void FillQuad(const Vector2 corners[4], Color color);
  /// Triangles in output pixels (y down) with uvs in [0, 1]; tex may be null (vertex colours only).
  void DrawGeometry(SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount, BlendMode mode = BlendMode::Alpha);
  /// Same with a raw SDL blend mode (custom modes are used by the mask pass). `texelExact`: the caller
  /// knows the triangles put each texel on one pixel (TexelExact), so they are sampled without filtering.
  void DrawGeometryRaw(SDL_Texture* tex, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, SDL_BlendMode mode, bool texelExact = false);
  /// True when the vertices place a `texW` x `texH` texture one texel per pixel, moved by whole pixels
  /// and neither scaled, turned nor mirrored: filtered sampling then gives each texel exactly.
  static bool TexelExact(const SDL_Vertex* vertices, int vertexCount, int texW, int texH);
  /// Clip rectangle in output pixels (y down); PopClip restores. Used by masks / scroll views.
  void PushClip(const SDL_Rect& r);
  /// Drops the innermost clip (a log line when there is none).
  void PopClip();
  /// Sends queued geometry to SDL; called before anything that needs the pixels.
  void Flush();

  /// Makes `target` (null: the screen) the render target; the clip stack is kept per call site.
  void SetRenderTarget(SDL_Texture* target);
  /// The current render target; null: the screen.
  SDL_Texture* renderTarget() const { return _target; }
  /// Size in pixels of the current render target.
  SDL_Point TargetSize() const;
  /// Fills `rect` (y down; null: the whole target) of the current target with `c`, replacing what is there.
  void Clear(Color c, const SDL_Rect* rect = nullptr);
  /// Reads `rect` (y down) of the current target as RGBA32 rows, top row first. Empty on failure.
  std::vector<uint8_t> ReadTargetPixels(const SDL_Rect& rect);

  /// The last frame drawn on the screen, as a texture (y up like every Texture2D). Redraws the frame
  /// first when the window has already shown it. Null without a renderer.
  std::shared_ptr<Texture2D> ReadScreen();
  /// Shows the drawn frame in the window; headless it does nothing, so ReadScreen sees the frame.
  void Present();
  /// Window events: a resize updates the output size and Screen. Call from the main loop.
  void HandleSdlEvent(const SDL_Event& e);
  /// Takes every pending window and pointer event (the pointer goes to Input when `feedInput`);
  /// false once the window was asked to close.
  bool PumpEvents(bool feedInput);
  /// Why the last device call failed, in the platform's words.
  static std::string LastError();
  /// The screen's content is the frame just drawn (the render pipeline sets it).
  void MarkFrameDrawn() { _frameOnBackBuffer = true; }
  /// The screen no longer shows the current frame (a frame whose drawing was skipped); a read redraws it.
  void MarkFrameStale() { _frameOnBackBuffer = false; }
  /// Waits until the driver has finished every queued command (a one-pixel read). Cheap when idle.
  void SyncNow();
  /// Frames shown without a read in between before Present waits for the driver.
  static constexpr int kFramesBetweenSyncs = 3;

  /// Draw calls sent to the device so far (benchmarks and tests).
  long drawCalls() const { return _batch.drawCalls(); }

  /// Maps our blend modes to SDL's.
  static SDL_BlendMode ToSdl(BlendMode mode);

 private:
  bool CreateRenderer(const GraphicsConfig& cfg);
  void RefreshOutputSize();
  void ApplyClip();
  bool OutsideClip(const SDL_Vertex* vertices, int vertexCount) const;

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _target = nullptr;
  std::string _backend;
  int _width = 0, _height = 0;
  unsigned _generation = 0;
  bool _headless = false;
  bool _customBlend = false;
  bool _frameOnBackBuffer = false;
  bool _videoStartedHere = false;
  int _framesSinceSync = 0;
  std::vector<SDL_Rect> _clips;
  GeometryBatch _batch;
};

}  // namespace engine
