# Installing the game like a desktop program, and its two Debian packages (cpack -G DEB):
#   pofito-gezegenler       the program, its menu entry, icons, metainfo and man page
#   pofito-gezegenler-data  the content (Architecture: all), which the program needs in the same
#                           version
# Install components: `program` and `data`.
set(POFITO_APP_ID com.pofito.gezegenler)
set(POFITO_SHARE ${CMAKE_INSTALL_DATADIR}/pofito-gezegenler)
set(POFITO_DOC ${CMAKE_INSTALL_DATADIR}/doc)
# Debian's own copy of the game's font (fonts-comfortaa); the source tree keeps one for builds
# that run in place, the installed content links to Debian's.
set(POFITO_SYSTEM_FONT /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf)

# Debian keeps games in <prefix>/games (on every user's PATH).
install(TARGETS pofito RUNTIME DESTINATION games COMPONENT program)

# --- the content: the authored files and what the build generates, in one folder that the
# program finds beside itself (games/../share/pofito-gezegenler) ---
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${POFITO_SHARE} COMPONENT data
        PATTERN "*.py" EXCLUDE PATTERN "*.md" EXCLUDE PATTERN "fonts" EXCLUDE)
install(DIRECTORY ${POFITO_GENERATED_DIR}/ DESTINATION ${POFITO_SHARE} COMPONENT data
        PATTERN "*.stamp" EXCLUDE PATTERN "*.tmp" EXCLUDE PATTERN "manifest.txt" EXCLUDE
        PATTERN "*.wav" EXCLUDE)   # the sound ships as Ogg Vorbis; a WAV here is left from an older build
# The font: a link to Debian's file, relative inside the package (/usr), absolute elsewhere.
install(CODE "
  set(_dir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${POFITO_SHARE}/fonts\")
  file(MAKE_DIRECTORY \"\${_dir}\")
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(_to ../../fonts/truetype/comfortaa/Comfortaa-Bold.ttf)
  else()
    set(_to ${POFITO_SYSTEM_FONT})
  endif()
  file(REMOVE \"\${_dir}/Comfortaa-Bold.ttf\")
  file(CREATE_LINK \"\${_to}\" \"\${_dir}/Comfortaa-Bold.ttf\" SYMBOLIC)
  message(STATUS \"Installing: \${_dir}/Comfortaa-Bold.ttf -> \${_to}\")
  if(NOT EXISTS \"${POFITO_SYSTEM_FONT}\")
    message(WARNING \"${POFITO_SYSTEM_FONT} is missing: install fonts-comfortaa, or the game shows no text\")
  endif()
" COMPONENT data)

# --- the icon at the usual hicolor sizes, rasterised from the art kit's drawing at build time ---
add_executable(pofito_icon ${CMAKE_SOURCE_DIR}/tools/icon/ikon.cpp)
target_link_libraries(pofito_icon PRIVATE PkgConfig::SDL2)
set_target_properties(pofito_icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(_icon_sizes 16 24 32 48 64 128 256 512)
set(_icon_outs)
foreach(_s IN LISTS _icon_sizes)
  list(APPEND _icon_outs ${CMAKE_BINARY_DIR}/icons/${_s}x${_s}/apps/${POFITO_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${_icon_outs}
  COMMAND pofito_icon ${CMAKE_SOURCE_DIR}/content/icon/pofito-gezegenler.svg ${CMAKE_BINARY_DIR}/icons ${POFITO_APP_ID} ${_icon_sizes}
  DEPENDS pofito_icon ${CMAKE_SOURCE_DIR}/content/icon/pofito-gezegenler.svg
  COMMENT "Rasterising the app icon"
  VERBATIM)
add_custom_target(pofito_icons ALL DEPENDS ${_icon_outs})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/content/icon/pofito-gezegenler.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${POFITO_APP_ID}.svg COMPONENT program)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${POFITO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT program)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${POFITO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)

# --- the man page, made from the program's --help (so it says what this program takes), and
# the changelog, both compressed as Debian wants them (no name or time in the gzip header) ---
# The page's date is the release's: SOURCE_DATE_EPOCH when set (a package build), else today.
string(TIMESTAMP POFITO_MAN_DATE "%Y-%m-%d" UTC)
find_program(POFITO_GZIP gzip REQUIRED)
if(NOT CMAKE_CROSSCOMPILING)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/pofito.6.gz
    COMMAND ${CMAKE_SOURCE_DIR}/packaging/manpage.sh $<TARGET_FILE:pofito> ${PROJECT_VERSION} ${POFITO_MAN_DATE}
            ${CMAKE_BINARY_DIR}/pofito.6
    COMMAND ${POFITO_GZIP} -9nf ${CMAKE_BINARY_DIR}/pofito.6
    DEPENDS pofito ${CMAKE_SOURCE_DIR}/packaging/manpage.sh
    COMMENT "Writing the man page from pofito --help"
    VERBATIM)
  add_custom_target(pofito_man ALL DEPENDS ${CMAKE_BINARY_DIR}/pofito.6.gz)
  install(FILES ${CMAKE_BINARY_DIR}/pofito.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
endif()
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${POFITO_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(pofito_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
foreach(_pkg IN ITEMS pofito-gezegenler pofito-gezegenler-data)
  if(_pkg STREQUAL "pofito-gezegenler")
    set(_comp program)
  else()
    set(_comp data)
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
          DESTINATION ${POFITO_DOC}/${_pkg} COMPONENT ${_comp})
endforeach()
# lintian --pedantic finds nothing to say about either package, so neither ships an override
# file; one would go to share/lintian/overrides/<package>, a reason on each line.

# --- the Debian packages ---
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_PACKAGE_NAME pofito-gezegenler)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pofito Gezegenler <gelistirici@pofito.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Same bytes from every build of a commit (see the script).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/fix-staged-files.cmake)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME pofito-gezegenler)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# The content of this very version; the video libraries only recommended: libmpv is opened when
# a film or a song is asked for (the game plays on without it), and yt-dlp fetches the songs.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "pofito-gezegenler-data (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "libmpv2, yt-dlp")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "educational space game for children, in Turkish
A children's game (ages 4 to 7) about the Sun, the planets, the Moon and the
stars. The child drags the narrator Pofito onto a planet, plays its
mini-games and earns stars and medals. All texts and narration are Turkish.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME pofito-gezegenler-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_PACKAGE_DEPENDS "fonts-comfortaa")
set(CPACK_COMPONENT_DATA_DESCRIPTION "educational space game for children, in Turkish (content)
The pictures, sounds, music, Turkish voice clips, texts and medal films of
Pofito Gezegenler, a children's game (ages 4 to 7) about the Sun, the
planets, the Moon and the stars.")
include(CPack)
