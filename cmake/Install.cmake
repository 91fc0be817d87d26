# What `cmake --install` puts where, and the Debian package CPack makes of it (scripts/package).
#
#   bin/tindlers                                    the game
#   share/tindlers/Config/, share/tindlers/Art/     its tables and pictures, found from bin/
#   share/applications/<id>.desktop                 the menu entry
#   share/icons/hicolor/<N>x<N>/apps/<id>.png       the icon, and scalable/apps/<id>.svg
#   share/metainfo/<id>.metainfo.xml                what software centres show
#   share/doc/tindlers/README.md

install(TARGETS tindlers RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/Config/ DESTINATION ${TINDLERS_INSTALL_DATADIR}/Config
        PATTERN .stamp EXCLUDE)
if(TARGET game_art)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/Art/ DESTINATION ${TINDLERS_INSTALL_DATADIR}/Art PATTERN .stamp EXCLUDE)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/Icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          PATTERN .stamp EXCLUDE)
else()
  message(STATUS "Cairo not found: the installed game has no pictures and no icon")
endif()

set(TINDLERS_RELEASE_DATE "2027-01-02" CACHE STRING "Release date written into the AppStream metadata")
configure_file(${PROJECT_SOURCE_DIR}/dist/tindlers.desktop.in ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/tindlers.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tindlers)

# ---- The .deb -------------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tindlers)
set(CPACK_PACKAGE_VENDOR "Orrindale")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle merge game with pets")
set(CPACK_PACKAGE_DESCRIPTION
    "Boxes drop onto a board of stands and open into pets; drag a pet onto another of the same level and the two merge into the next, up to level 50. Pets earn gold, gold buys more pets, and the pets keep earning for a while after the game is closed.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tindlers)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TINDLERS_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(TINDLERS_PACKAGE_MAINTAINER "Tindlers maintainers <maintainers@tindlers.invalid>"
    CACHE STRING "Maintainer field of the .deb")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TINDLERS_PACKAGE_MAINTAINER})
# The libraries the program links are worked out from the binary (dpkg-shlibdeps, in
# dpkg-dev); the texts need the fonts, links and notifications the desktop's helpers, and
# libcurl and libnotify are loaded by name when first needed, so the binary does not show them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4 | libcurl4t64, libnotify4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
