#pragma once

// The OpenGL ES 3.0 API: libepoxy on the desktop (it serves ES and core contexts alike), the
// browser's WebGL2 through Emscripten's GLES 3 header on the web. Included before any other GL
// header.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
