#pragma once
// A GL context with no window and no display, through EGL's surfaceless platform (Mesa's
// llvmpipe gives one on any machine). It has no default framebuffer: draw into a RenderTarget.
// Used by the offscreen way (--screenshot) and the render tests.

#include <memory>
#include <string>

namespace engine {

class OffscreenContext {
 public:
  enum class Api { kDesktop33, kEs30 };

  // A new context, current on this thread; null with the reason in `why` when EGL cannot make one.
  static std::unique_ptr<OffscreenContext> create(Api api, std::string& why);
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  void make_current();
  Api api() const { return api_; }

 private:
  OffscreenContext(void* display, void* context, Api api)
      : display_(display), context_(context), api_(api) {}

  void* display_;
  void* context_;
  Api api_;
};

}  // namespace engine
