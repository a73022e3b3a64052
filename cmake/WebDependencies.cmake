# The web build's libraries, under the names the desktop's packages give them, so the engine's
# CMake files read the same for both. scripts/web builds those Debian ships only for the desktop
# into WEBHERO_WEB_PREFIX from their Debian source packages; the header-only ones are Debian's
# installed headers, seen one folder each through WEBHERO_WEB_PREFIX/headers. Emscripten itself
# brings OpenGL ES 3 (WebGL2), fetch and the browser's file systems.
if(NOT WEBHERO_WEB_PREFIX)
  message(FATAL_ERROR "The web build is configured by scripts/web, which names WEBHERO_WEB_PREFIX")
endif()
set(web ${WEBHERO_WEB_PREFIX})

# An imported library of the prefix under a desktop package's target name.
function(webhero_web_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES;DEFINES;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_LIBS PREPEND ${web}/lib/lib)
  list(TRANSFORM ARG_LIBS APPEND .a)
  set_target_properties(${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_LINK_OPTIONS "${ARG_OPTIONS}"
    INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}")
endfunction()

set(headers ${web}/headers)
webhero_web_library(Threads::Threads)
webhero_web_library(SQLite::SQLite3 LIBS sqlite3 INCLUDES ${web}/include)
webhero_web_library(fmt::fmt INCLUDES ${headers} DEFINES FMT_HEADER_ONLY)
webhero_web_library(spdlog::spdlog INCLUDES ${headers} DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)
webhero_web_library(glm::glm INCLUDES ${headers})
webhero_web_library(nlohmann_json::nlohmann_json INCLUDES ${headers})
webhero_web_library(simdjson::simdjson LIBS simdjson INCLUDES ${web}/include)
webhero_web_library(CLI11::CLI11 INCLUDES ${headers})
# SDL2's web audio resumes its audio context on the first gesture through emscripten's helpers,
# named in a file since their names begin with a dollar sign.
file(WRITE ${CMAKE_BINARY_DIR}/sdl2-helpers.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
webhero_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES ${web}/include/SDL2
  OPTIONS "SHELL:-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl2-helpers.json")
webhero_web_library(PkgConfig::SDL2_MIXER LIBS SDL2_mixer INCLUDES ${web}/include/SDL2)
# WebGL2 stands in for libepoxy and the GLES library.
webhero_web_library(PkgConfig::EPOXY OPTIONS "SHELL:-sMAX_WEBGL_VERSION=2" "SHELL:-sMIN_WEBGL_VERSION=2")
webhero_web_library(PkgConfig::GLESV2)
webhero_web_library(PkgConfig::STB LIBS stb INCLUDES ${headers}/stb ${headers})
webhero_web_library(PkgConfig::FREETYPE LIBS freetype INCLUDES ${web}/include/freetype2)
# No font configuration in a browser: the page carries its font at the path the UI looks in.
webhero_web_library(PkgConfig::FONTCONFIG)
webhero_web_library(PkgConfig::IMGUI LIBS imgui freetype
  INCLUDES ${web}/include/imgui ${web}/include/imgui/backends)
# The web ImGui library already holds its OpenGL ES 3 backend.
add_library(imgui_gles3 INTERFACE)
target_link_libraries(imgui_gles3 INTERFACE PkgConfig::IMGUI)
webhero_web_library(PkgConfig::BULLET LIBS BulletDynamics BulletCollision LinearMath
  INCLUDES ${web}/include/bullet)
set(TWEENY_INCLUDE_DIR ${headers})
# The game's libraries link as one group; wasm-ld, as lld, finds symbols across archives in any
# order and takes the group markers as they are.
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN "LINKER:--start-group" "LINKER:--end-group")
set(CMAKE_CXX_LINK_GROUP_USING_RESCAN_SUPPORTED TRUE)
