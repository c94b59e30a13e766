# The browser edition's programs and the page's folder, included by app/ on the web preset.
# Output: build/web/site (the page, glumo.js, glumo.wasm, glumo.data, icons, manifest, worker).
set(GLUMO_WEB_SITE "${PROJECT_SOURCE_DIR}/build/web/site" CACHE PATH "Where the page is assembled")
set(dejavu /usr/share/fonts/truetype/dejavu)

# The page's program: the browser owns the loop; the save lives on IDBFS under /save, which the
# page mounts and loads before main; the fonts come in glumo.data.
set_target_properties(glumo PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${GLUMO_WEB_SITE})
target_link_options(glumo PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','addRunDependency','removeRunDependency']"
  "SHELL:--preload-file ${dejavu}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${dejavu}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")

# Names in the wasm's stack traces and emscripten's run-time checks, to find a fault.
option(GLUMO_WEB_DEBUG "Keep function names and emscripten's assertions in the browser's program" OFF)
if(GLUMO_WEB_DEBUG)
  target_link_options(glumo PRIVATE --profiling-funcs -sASSERTIONS=1)
endif()

# The headless game for node, reading and writing the machine's files (scripts, state dumps).
add_executable(glumo-node main.cpp)
glumo_target_defaults(glumo-node)
target_link_libraries(glumo-node PRIVATE glumo_app)
set_target_properties(glumo-node PROPERTIES SUFFIX ".js")
target_link_options(glumo-node PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=node
  -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The icon, drawn by the game's own painter (run in node at build time), at the page's sizes.
add_executable(glumo_icon ${PROJECT_SOURCE_DIR}/data/IconTool.cpp ${PROJECT_SOURCE_DIR}/platform/sdl/IconPainter.cpp
  ${PROJECT_SOURCE_DIR}/platform/gles/Picture.cpp)
glumo_target_defaults(glumo_icon)
target_include_directories(glumo_icon PRIVATE ${PROJECT_SOURCE_DIR})
target_include_directories(glumo_icon SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(glumo_icon PRIVATE glumo_engine)
set_target_properties(glumo_icon PROPERTIES SUFFIX ".js")
target_link_options(glumo_icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
set(web_icon_sizes 180 192 512)
set(web_icons)
foreach(size IN LISTS web_icon_sizes)
  list(APPEND web_icons ${GLUMO_WEB_SITE}/icons/${size}.png)
endforeach()
add_custom_command(OUTPUT ${web_icons}
  COMMAND node --no-experimental-fetch $<TARGET_FILE:glumo_icon> ${GLUMO_WEB_SITE}/icons ${web_icon_sizes}
  DEPENDS glumo_icon
  COMMENT "Drawing the page's icons")

# The page's own files, copied as they are; the service worker learns the build's files and a
# version from their contents, so a new build replaces the old offline copy.
set(page_dir ${PROJECT_SOURCE_DIR}/platform/web/page)
file(GLOB page_files CONFIGURE_DEPENDS ${page_dir}/*)
add_custom_command(OUTPUT ${GLUMO_WEB_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE=${page_dir} -DSITE=${GLUMO_WEB_SITE} -P ${PROJECT_SOURCE_DIR}/platform/web/AssemblePage.cmake
  DEPENDS ${page_files} ${PROJECT_SOURCE_DIR}/platform/web/AssemblePage.cmake glumo ${web_icons}
  COMMENT "Assembling the page in ${GLUMO_WEB_SITE}")
add_custom_target(glumo_page ALL DEPENDS ${GLUMO_WEB_SITE}/sw.js)
