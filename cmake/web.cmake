# The browser build (emcmake cmake -S . -B build-web): the libraries scripts/web-deps.sh built
# from Debian's sources with Emscripten, and the flags our code needs there.
#
# The libraries are named by full path: a bare -lSDL2_mixer would make emcc reach for a port of
# its own, which it would try to download.
set(POFITO_WEB_DEPS "$ENV{POFITO_WEB_DEPS_PREFIX}" CACHE PATH
    "prefix with the browser's libraries (the last line scripts/web-deps.sh prints)")
if(NOT POFITO_WEB_DEPS OR NOT EXISTS "${POFITO_WEB_DEPS}/.done")
  message(FATAL_ERROR "The browser build needs its libraries: run scripts/web-deps.sh and pass the prefix it "
                      "prints as -DPOFITO_WEB_DEPS=DIR (or use scripts/web.sh, which does both).")
endif()

# Where the content is found in the program's file system.
set(POFITO_WEB_CONTENT_ROOT /content)

# Order matters for static libraries: each before what it uses.
set(_web_libs SDL2_image SDL2_ttf freetype SDL2_mixer vorbisfile vorbis ogg box2d sqlite3 SDL2)
foreach(_l IN LISTS _web_libs)
  find_library(POFITO_WEB_LIB_${_l} NAMES ${_l} PATHS ${POFITO_WEB_DEPS}/lib NO_DEFAULT_PATH
               NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  target_link_libraries(pofito_libs INTERFACE ${POFITO_WEB_LIB_${_l}})
endforeach()
target_include_directories(pofito_libs INTERFACE ${POFITO_WEB_DEPS}/include ${POFITO_WEB_DEPS}/include/SDL2)

# This Emscripten's exceptions put a call through JavaScript around every call that could
# throw: only the files that catch (the script reader's numbers, the sequences' last word on a
# failure) are built with them, and the program links the library that throws. The
# sequences' awaiters hand over to the next coroutine with a tail call, which WebAssembly has
# since Chrome 112, Firefox 121 and Safari 18.2; this libc++ keeps coroutines under
# <experimental/coroutine> (engine/core/Coroutine.h).
add_compile_options(-fno-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
set(POFITO_WEB_CATCHING_SOURCES
  engine/automation/ScriptRunner.cpp engine/automation/Driver.cpp engine/core/Sequence.cpp)
