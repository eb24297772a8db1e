/*
 * Builds an EGL context in a fixed order: find the surfaceless display, initialise it, check its
 * extensions, bind an API, create the context, make it current. A step that fails writes its
 * reason to `why` and ends in null, so a returned object always holds a created context.
 */
#include "engine/render/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

// eglGetError reports the latest EGL call on this thread and resets the error, so this must run
// before any other EGL call, eglTerminate included.
std::string egl_failure(const char* step) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", eglGetError());
  return std::string(step) + " failed (EGL error " + code + ")";
}

// A null list, which eglQueryString gives on failure, counts as lacking the extension.
bool has_extension(const char* list, const char* name) {
  return list && std::strstr(list, name) != nullptr;
}

EGLDisplay surfaceless_display(std::string& why) {
  if (!has_extension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_MESA_platform_surfaceless")) {
    why = "EGL has no surfaceless platform (EGL_MESA_platform_surfaceless; install Mesa's EGL)";
    return EGL_NO_DISPLAY;
  }
  auto get_display = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  EGLDisplay display = get_display ? get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                   : EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY) why = egl_failure("eglGetPlatformDisplayEXT");
  return display;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(Api api, std::string& why) {
  EGLDisplay display = surfaceless_display(why);
  if (display == EGL_NO_DISPLAY) return nullptr;
  EGLint major = 0, minor = 0;
  if (!eglInitialize(display, &major, &minor)) {
    why = egl_failure("eglInitialize");
    return nullptr;
  }
  // A display's own extensions can be queried only once it is initialised. make_current relies on
  // this one, since it passes no surfaces.
  if (!has_extension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
    why = "EGL cannot make a context current without a surface (EGL_KHR_surfaceless_context)";
    eglTerminate(display);
    return nullptr;
  }
  const bool desktop = api == Api::kDesktop33;
  // The bound API is per-thread state that eglCreateContext reads, so it is chosen first.
  eglBindAPI(desktop ? EGL_OPENGL_API : EGL_OPENGL_ES_API);
  const EGLint desktop_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                       EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                       EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  const EGLint es_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  // No config: the context never draws to an EGL surface, only to framebuffer objects.
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT,
                                        desktop ? desktop_attributes : es_attributes);
  if (context == EGL_NO_CONTEXT) {
    why = egl_failure(desktop ? "eglCreateContext (OpenGL 3.3 core)" : "eglCreateContext (OpenGL ES 3.0)");
    eglTerminate(display);
    return nullptr;
  }
  // The constructor is private, which rules out std::make_unique.
  std::unique_ptr<OffscreenContext> made(new OffscreenContext(display, context, api));
  made->make_current();
  return made;
}

OffscreenContext::~OffscreenContext() {
  // EGL defers destroying a context that is still current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
  // The display is shared by every context of the process; terminating it would end them all.
}

void OffscreenContext::make_current() {
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace engine
