# Installing the game like a desktop program, and the .deb package (cpack -G DEB).
set(POFITO_APP_ID com.pofito.gezegenler)
set(POFITO_SHARE ${CMAKE_INSTALL_DATADIR}/pofito-gezegenler)

# Debian keeps games in <prefix>/games (on every user's PATH).
install(TARGETS pofito RUNTIME DESTINATION games)
# The authored content and what the build generates (sounds, music, voices) in one folder, which
# the program finds beside itself (bin/../share/pofito-gezegenler).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${POFITO_SHARE}
        PATTERN "*.py" EXCLUDE)
install(DIRECTORY ${POFITO_GENERATED_DIR}/ DESTINATION ${POFITO_SHARE}
        PATTERN "*.stamp" EXCLUDE PATTERN "*.tmp" EXCLUDE PATTERN "manifest.txt" EXCLUDE)

# The icon at the usual hicolor sizes, rasterised from the art kit's drawing at build time.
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
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/content/icon/pofito-gezegenler.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${POFITO_APP_ID}.svg)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/${POFITO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${POFITO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The man page, compressed as Debian wants it.
find_program(POFITO_GZIP gzip)
if(POFITO_GZIP)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/pofito.6.gz
    COMMAND ${POFITO_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/pofito.6 > ${CMAKE_BINARY_DIR}/pofito.6.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/pofito.6
    VERBATIM)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${POFITO_GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
    VERBATIM)
  add_custom_target(pofito_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/pofito.6.gz ${CMAKE_BINARY_DIR}/changelog.gz)
  install(FILES ${CMAKE_BINARY_DIR}/pofito.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pofito-gezegenler)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pofito-gezegenler)

# --- the Debian package ---
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pofito-gezegenler)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pofito Gezegenler <gelistirici@pofito.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "educational space game for children, in Turkish")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A children's game (ages 4 to 7) about the Sun, the planets, the Moon and the
stars. The child drags the narrator Pofito onto a planet, plays its twelve
mini-games and earns stars and medals. All texts and narration are Turkish.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but run: the song videos are fetched through yt-dlp by the video library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "yt-dlp")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
