# The web page of the game (scripts/web): webhero.js and webhero.wasm, the content and the UI font
# packed into webhero.data (shipped gzip-compressed as webhero.data.gz; the page unpacks it), and
# the page itself, all in ${CMAKE_BINARY_DIR}/page. Included from src/CMakeLists.txt.
set(page ${CMAKE_BINARY_DIR}/page)
set(web_sources ${PROJECT_SOURCE_DIR}/src/app/web)
# The first of the paths the UI looks for a font with Chinese glyphs in.
set(WEBHERO_WEB_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)

set_target_properties(webhero PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${page}
  LINK_DEPENDS "${content_files};${web_sources}/pre.js;${web_sources}/index.html")
target_link_options(webhero PRIVATE
  "SHELL:-sENVIRONMENT=web"
  "SHELL:-sALLOW_MEMORY_GROWTH=1"
  "SHELL:-sINITIAL_MEMORY=67108864"
  "SHELL:-sFORCE_FILESYSTEM=1"
  "SHELL:-lidbfs.js"
  "SHELL:-sEXPORTED_FUNCTIONS=_main,_webhero_dump"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=UTF8ToString"
  "SHELL:--pre-js ${web_sources}/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${WEBHERO_WEB_FONT}@${WEBHERO_WEB_FONT}")
add_custom_command(TARGET webhero POST_BUILD
  COMMAND gzip -9 -n -f ${page}/webhero.data
  COMMAND ${CMAKE_COMMAND} -E copy ${web_sources}/index.html ${page}/index.html
  COMMENT "Packing the page")
