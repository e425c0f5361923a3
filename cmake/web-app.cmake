# The browser build as an app a tablet installs: the icons of the manifest, rasterised from the
# art kit's drawing at build time, and the service worker that keeps every file of the site for
# offline play (web/pofito-sw.js.in, filled in with the site's files and their content hash).
# Included by cmake/web-site.cmake once the site's other targets exist.

# The icon tool runs on this machine: it comes from the desktop build beside the content tools.
set(_icon_tool ${POFITO_HOST_TOOLS_DIR}/pofito_icon)
set(_icon_src ${CMAKE_SOURCE_DIR}/content/icon/pofito-gezegenler.svg)
set(_icon_work ${CMAKE_BINARY_DIR}/web-icons)

# A maskable icon is cut to any shape (a circle, a squircle) from its middle 80 %: the same
# drawing, shrunk into that safe zone over a background that fills the whole square.
file(READ ${_icon_src} _icon_svg)
string(REGEX REPLACE "^[ \t\r\n]*<svg[^>]*>" "" _icon_body "${_icon_svg}")
string(REGEX REPLACE "</svg>[ \t\r\n]*$" "" _icon_body "${_icon_body}")
set(_maskable_svg ${_icon_work}/maskable.svg)
file(MAKE_DIRECTORY ${_icon_work})
file(CONFIGURE OUTPUT ${_maskable_svg} CONTENT
  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\"><rect width=\"256\" height=\"256\" fill=\"#1B1340\"/><g transform=\"translate(25.6 25.6) scale(0.8)\">${_icon_body}</g></svg>\n"
  @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_icon_src})

set(_icons ${POFITO_SITE_DIR}/icons/pofito-192.png ${POFITO_SITE_DIR}/icons/pofito-512.png
           ${POFITO_SITE_DIR}/icons/pofito-maskable-512.png)
add_custom_command(
  OUTPUT ${_icons}
  COMMAND ${_icon_tool} ${_icon_src} ${_icon_work}/any pofito 192 512
  COMMAND ${_icon_tool} ${_maskable_svg} ${_icon_work}/maskable pofito 512
  COMMAND ${CMAKE_COMMAND} -E make_directory ${POFITO_SITE_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${_icon_work}/any/192x192/apps/pofito.png ${POFITO_SITE_DIR}/icons/pofito-192.png
  COMMAND ${CMAKE_COMMAND} -E copy ${_icon_work}/any/512x512/apps/pofito.png ${POFITO_SITE_DIR}/icons/pofito-512.png
  COMMAND ${CMAKE_COMMAND} -E copy ${_icon_work}/maskable/512x512/apps/pofito.png ${POFITO_SITE_DIR}/icons/pofito-maskable-512.png
  DEPENDS ${_icon_src} ${_maskable_svg} ${_icon_tool}
  COMMENT "Rasterising the app's icons"
  VERBATIM)
add_custom_target(pofito_web_icons ALL DEPENDS ${_icons})

# Last: the worker lists what the rest of the build put in the site, so it runs after all of it,
# on every build (it rewrites the worker only when a file changed).
add_custom_target(pofito_web_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${POFITO_SITE_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/web/pofito-sw.js.in
          -P ${CMAKE_SOURCE_DIR}/cmake/web-worker.cmake
  COMMENT "Listing the site's files for the service worker"
  VERBATIM)
add_dependencies(pofito_web_worker pofito pofito_web_page pofito_web_content pofito_web_icons pofito_web_films)
