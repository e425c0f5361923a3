# The browser build ends in one folder, ${CMAKE_BINARY_DIR}/site, that holds exactly what a
# browser fetches: our page and its glue (web/), the program (pofito.js, pofito.wasm) and the
# content pack (content.data with its loader content.js). Copy it to any static web server.
set(POFITO_SITE_DIR ${CMAKE_BINARY_DIR}/site)

# SDL (built by us, not Emscripten's port) needs these library functions kept; the @file form,
# since make and CMake mangle '$'.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.json "[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

set_target_properties(pofito PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${POFITO_SITE_DIR})
target_link_options(pofito PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.json
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ccall\",\"addRunDependency\",\"removeRunDependency\"]"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_pofito_run_script\"]")

# The page and its glue, copied as they are.
file(GLOB _web_page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
list(FILTER _web_page EXCLUDE REGEX "\\.in$")   # templates the build fills in (cmake/web-app.cmake)
set(_web_page_out)
foreach(_f IN LISTS _web_page)
  get_filename_component(_n ${_f} NAME)
  add_custom_command(OUTPUT ${POFITO_SITE_DIR}/${_n}
    COMMAND ${CMAKE_COMMAND} -E copy ${_f} ${POFITO_SITE_DIR}/${_n}
    DEPENDS ${_f} VERBATIM)
  list(APPEND _web_page_out ${POFITO_SITE_DIR}/${_n})
endforeach()
add_custom_target(pofito_web_page ALL DEPENDS ${_web_page_out})

# The content: the authored folder and what the build generated, in one pack under
# /content. The films are left out of it (below).
set(_staging ${CMAKE_BINARY_DIR}/web-content)
add_custom_target(pofito_web_content ALL
  COMMAND ${CMAKE_COMMAND} -DCONTENT=${POFITO_CONTENT_DIR} -DGENERATED=${POFITO_GENERATED_DIR}
          -DSTAGING=${_staging} -P ${CMAKE_SOURCE_DIR}/cmake/web-content.cmake
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${POFITO_SITE_DIR}/content.data
          --preload ${_staging}@${POFITO_WEB_CONTENT_ROOT} --use-preload-cache
          --js-output=${POFITO_SITE_DIR}/content.js
  COMMENT "Packing the content for the browser"
  VERBATIM)
add_dependencies(pofito_web_content pofito_content_index)

# The medal films: 1.2 MB each, and a child sees one only when a planet's medal is won, so
# they are not part of the pack every visit waits for. They sit beside it as files of their
# own, content/film/*.webm, which the page's <video> element fetches when a film plays
# (engine/platform/web/VideoPlayerWeb.cpp); the service worker keeps them for offline play.
file(GLOB _films CONFIGURE_DEPENDS ${POFITO_CONTENT_DIR}/film/*.webm)
set(_films_out)
foreach(_f IN LISTS _films)
  get_filename_component(_n ${_f} NAME)
  add_custom_command(OUTPUT ${POFITO_SITE_DIR}/content/film/${_n}
    COMMAND ${CMAKE_COMMAND} -E copy ${_f} ${POFITO_SITE_DIR}/content/film/${_n}
    DEPENDS ${_f} VERBATIM)
  list(APPEND _films_out ${POFITO_SITE_DIR}/content/film/${_n})
endforeach()
add_custom_target(pofito_web_films ALL DEPENDS ${_films_out})

# Installable and offline: the manifest's icons and the service worker.
include(${CMAKE_SOURCE_DIR}/cmake/web-app.cmake)
