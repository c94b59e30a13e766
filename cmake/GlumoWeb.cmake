# The browser edition's libraries, in place of the desktop's find_package and pkg-config: the
# same target names, filled from what scripts/web built with emscripten under GLUMO_WEB_DEPS
# (bullet, sqlite3, SDL2, SDL2_ttf, freetype) and from the header-only libraries' own folders
# (GLM, spdlog and fmt as headers only, nlohmann-json, CLI11, stb, tweeny), never the whole of
# /usr/include. Emscripten's own OpenAL and WebGL 2 stand for OpenAL and GL ES 3.
set(GLUMO_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web/deps" CACHE PATH "What scripts/web built for the browser")
set(web_prefix ${GLUMO_WEB_DEPS}/prefix)
set(web_include ${GLUMO_WEB_DEPS}/include)
if(NOT EXISTS ${web_prefix}/lib/libSDL2.a OR NOT EXISTS ${web_include}/glm)
  message(FATAL_ERROR "The browser's libraries are not built in ${GLUMO_WEB_DEPS}: run scripts/web")
endif()

# emcc runs parts of itself in node, which finds Debian's node modules only through NODE_PATH.
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# What emscripten's libc++ lacks of C++20 (<coroutine>, std::bit_cast, floating-point
# from_chars), supplied for this build alone.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/platform/web/compat)
# C++ exceptions (the store, the JSON and the command line throw), caught as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(glumo_web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;DEFINES;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  if(ARG_INCLUDES)
    set_target_properties(${name} PROPERTIES INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
      INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}")
  endif()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARG_LIBS}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}" INTERFACE_LINK_OPTIONS "${ARG_LINK}")
endfunction()

glumo_web_library(glm::glm INCLUDES ${web_include})
glumo_web_library(fmt::fmt INCLUDES ${web_include} DEFINES FMT_HEADER_ONLY)
glumo_web_library(spdlog::spdlog INCLUDES ${web_include} DEFINES SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL
  LIBS fmt::fmt)
glumo_web_library(CLI11::CLI11 INCLUDES ${web_include})
glumo_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_include})
glumo_web_library(SQLite::SQLite3 INCLUDES ${web_prefix}/include LIBS ${web_prefix}/lib/libsqlite3.a)
glumo_web_library(PkgConfig::BULLET INCLUDES ${web_prefix}/include/bullet
  LIBS ${web_prefix}/lib/libBulletDynamics.a ${web_prefix}/lib/libBulletCollision.a
  ${web_prefix}/lib/libLinearMath.a)
glumo_web_library(PkgConfig::SDL2 INCLUDES ${web_prefix}/include/SDL2 LIBS ${web_prefix}/lib/libSDL2.a)
glumo_web_library(PkgConfig::SDL2_TTF INCLUDES ${web_prefix}/include/SDL2
  LIBS ${web_prefix}/lib/libSDL2_ttf.a ${web_prefix}/lib/libfreetype.a PkgConfig::SDL2)
glumo_web_library(PkgConfig::GLESV2 LINK -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
glumo_web_library(PkgConfig::OPENAL LINK -lopenal)
glumo_web_library(Threads::Threads)
set(TWEENY_INCLUDE_DIR ${web_include} CACHE PATH "")
set(STB_INCLUDE_DIR ${web_include} CACHE PATH "")
