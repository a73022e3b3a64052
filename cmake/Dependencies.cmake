# Every library comes from Debian's packages (scripts/setup installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
# Scene and template files are read with simdjson (nlohmann writes them).
find_package(simdjson REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark QUIET)

# HTTP: libcurl for the net module; cpp-httplib serves its tests on the loopback.
find_package(CURL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# The window, input and haptics (platform_window, platform_haptics), audio (platform_audio),
# rendering through libepoxy with stb for screenshots (platform_render), and UI drawing
# (platform_ui): Dear ImGui with its FreeType rasteriser, fontconfig to find a font with Chinese
# glyphs, OpenGL ES 3 for its backend and sprite textures, stb_image for sprites.
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(GLESV2 REQUIRED IMPORTED_TARGET glesv2)
# ImGui's OpenGL3 backend for GLES 3, compiled from the source file the package installs (the
# copy inside libimgui.a is built for desktop GL and raises GL errors under ES). Link it ahead
# of PkgConfig::IMGUI so it replaces the archive's copy. The same build draws on the desktop core
# context the window falls back to, given a desktop GLSL version.
if(NOT TARGET imgui_gles3)
  find_file(IMGUI_OPENGL3_SOURCE imgui_impl_opengl3.cpp
    PATHS /usr/share/doc/libimgui-dev/examples/backends NO_DEFAULT_PATH REQUIRED)
  add_library(imgui_gles3 STATIC ${IMGUI_OPENGL3_SOURCE})
  target_compile_definitions(imgui_gles3 PRIVATE IMGUI_IMPL_OPENGL_ES3)
  target_include_directories(imgui_gles3 PRIVATE /usr/include/imgui/backends)
  # The package's file, not ours: its warnings are not ours to fix.
  target_compile_options(imgui_gles3 PRIVATE -w)
  target_link_libraries(imgui_gles3 PUBLIC PkgConfig::IMGUI PkgConfig::GLESV2)
endif()
# Tweens (platform_tween): tweeny is header-only.
find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
# Physics (src/platform/physics): Bullet, float build, through pkg-config because Debian's
# BulletConfig.cmake is broken.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
