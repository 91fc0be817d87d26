# What `cmake --install` puts where, and the Debian package CPack makes of it (scripts/package).
#
#   games/tindlers under /usr (so in the .deb), else bin/tindlers    the game
#   share/tindlers/Config/, share/tindlers/Art/     its tables and pictures, found from the program
#   share/applications/<id>.desktop                 the menu entry
#   share/icons/hicolor/<N>x<N>/apps/<id>.png       the icon, and scalable/apps/<id>.svg
#   share/metainfo/<id>.metainfo.xml                what software centres show
#   share/man/man6/tindlers.6.gz                    the manual page
#   share/doc/tindlers/                             README.md, copyright, changelog.Debian.gz

# ---- Who makes the game and where it is found: whoever publishes it sets the addresses ------
set(TINDLERS_COPYRIGHT "2026-2027 Orrindale")
set(TINDLERS_LICENSE "proprietary, all rights reserved")
set(TINDLERS_HOMEPAGE "https://tindlers.invalid/" CACHE STRING
    "The project's page: where its README and the README's pictures (docs/screenshots/) are published")
set(TINDLERS_BUG_ADDRESS "maintainers@tindlers.invalid" CACHE STRING "Where players report bugs")
set(TINDLERS_PACKAGE_MAINTAINER "Tindlers maintainers <${TINDLERS_BUG_ADDRESS}>" CACHE STRING
    "Maintainer field of the .deb")
set(TINDLERS_DEFAULT_TIME_URL "http://www.debian.org/")  # as the program has it (OrvTime)
target_compile_definitions(tindlers PRIVATE TINDLERS_COPYRIGHT="${TINDLERS_COPYRIGHT}"
  TINDLERS_LICENSE="${TINDLERS_LICENSE}" TINDLERS_HOMEPAGE="${TINDLERS_HOMEPAGE}"
  TINDLERS_BUG_ADDRESS="${TINDLERS_BUG_ADDRESS}")
# Every relocation is resolved at start and then made read-only (full RELRO).
target_link_options(tindlers PRIVATE LINKER:-z,relro LINKER:-z,now)

# ---- The releases: dist/changelog, in Debian's format, is the one list of them -------------
# It becomes the package's changelog.Debian.gz and the metadata's <releases>; its newest entry
# must be this version.
file(READ ${PROJECT_SOURCE_DIR}/dist/changelog changelog)
# Semicolons would split the entries as a CMake list: they are set aside and put back.
string(REPLACE ";" "[semicolon]" changelog_flat "${changelog}")
string(REGEX MATCHALL "tindlers \\([^)]+\\)[^\n]*\n(\n|  [^\n]*\n)* -- [^\n]*" entries "${changelog_flat}")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(TINDLERS_RELEASES "")
set(shown_versions "")
set(newest "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^tindlers \\(([^)]+)\\)" _ "${entry}")
  set(full_version ${CMAKE_MATCH_1})
  string(REGEX REPLACE "-[^-]*$" "" version "${full_version}")
  string(REGEX MATCH " -- [^\n]*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) " line
               "${entry}")
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(NOT line OR month LESS 0)
    message(FATAL_ERROR "dist/changelog: the entry of ${full_version} has no date line Debian's way")
  endif()
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month 0${month})
  endif()
  string(REGEX REPLACE "^([0-9])$" "0\\1" day "${day}")
  set(date "${year}-${month}-${day}")
  if(NOT newest)
    set(newest ${full_version})
    set(TINDLERS_RELEASE_DATE ${date})
  endif()
  if(version IN_LIST shown_versions)
    continue()  # a second package of one version is one release
  endif()
  list(APPEND shown_versions ${version})
  string(REGEX MATCHALL "\n  \\* [^\n]*(\n    [^\n]*)*" items "${entry}")
  set(list_items "")
  foreach(item IN LISTS items)
    string(REGEX REPLACE "^\n  \\* " "" item "${item}")
    string(REPLACE "\n    " " " item "${item}")
    string(REPLACE "&" "&amp;" item "${item}")
    string(REPLACE "<" "&lt;" item "${item}")
    string(REPLACE ">" "&gt;" item "${item}")
    string(REPLACE "[semicolon]" ";" item "${item}")
    string(APPEND list_items "\n          <li>${item}</li>")
  endforeach()
  string(APPEND TINDLERS_RELEASES "
    <release version=\"${version}\" date=\"${date}\">
      <description>
        <ul>${list_items}
        </ul>
      </description>
    </release>")
endforeach()
string(REGEX REPLACE "-[^-]*$" "" newest_version "${newest}")
if(NOT newest_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "dist/changelog: the newest entry is ${newest}, not this version, ${PROJECT_VERSION}: add one")
endif()
if(NOT newest STREQUAL "${PROJECT_VERSION}-${TINDLERS_BUILD_NUMBER}")
  message(WARNING "dist/changelog: the newest entry is ${newest} but the package is "
                  "${PROJECT_VERSION}-${TINDLERS_BUILD_NUMBER}: add an entry for it")
endif()

# ---- What is installed -------------------------------------------------------------------
# Debian keeps games in /usr/games; under any other prefix (a home folder, /usr/local, /opt) the
# program goes where programs go. Decided when installing, as the prefix may be given then.
install(CODE "set(TINDLERS_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
  set(TINDLERS_PROGRAM_DIR games)
endif()")
install(TARGETS tindlers RUNTIME DESTINATION \${TINDLERS_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/Config/ DESTINATION ${TINDLERS_INSTALL_DATADIR}/Config
        PATTERN .stamp EXCLUDE)
if(TARGET game_art)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/Art/ DESTINATION ${TINDLERS_INSTALL_DATADIR}/Art PATTERN .stamp EXCLUDE)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/Icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          PATTERN .stamp EXCLUDE)
else()
  message(STATUS "Cairo not found: the installed game has no pictures and no icon")
endif()

configure_file(${PROJECT_SOURCE_DIR}/dist/tindlers.desktop.in ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/tindlers.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/Desktop/${TINDLERS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed the way Debian ships them (no name or time in
# the gzip header, so the same source makes the same bytes).
configure_file(${PROJECT_SOURCE_DIR}/dist/tindlers.6.in ${PROJECT_BINARY_DIR}/Manual/tindlers.6 @ONLY)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/Manual/tindlers.6.gz ${PROJECT_BINARY_DIR}/Manual/changelog.Debian.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/dist/changelog changelog.Debian
  COMMAND ${GZIP_EXECUTABLE} -9nkf tindlers.6 changelog.Debian
  DEPENDS ${PROJECT_BINARY_DIR}/Manual/tindlers.6 ${PROJECT_SOURCE_DIR}/dist/changelog
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/Manual
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(manual_page ALL DEPENDS ${PROJECT_BINARY_DIR}/Manual/tindlers.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/Manual/tindlers.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright file names what is built in from elsewhere.
set(TINDLERS_COPYRIGHT_BUILT_IN "")
if(IMGUI_FOUND AND IMGUI_SDLRENDERER_SOURCE)
  file(READ ${PROJECT_SOURCE_DIR}/dist/copyright.dear-imgui TINDLERS_COPYRIGHT_BUILT_IN)
endif()
configure_file(${PROJECT_SOURCE_DIR}/dist/copyright.in ${PROJECT_BINARY_DIR}/Manual/copyright @ONLY)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tindlers)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_BINARY_DIR}/Manual/copyright
              ${PROJECT_BINARY_DIR}/Manual/changelog.Debian.gz DESTINATION ${doc_dir})
# What lintian reports that does not apply to this package, each with the reason.
install(FILES ${PROJECT_SOURCE_DIR}/dist/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME tindlers)

# ---- The .deb -------------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tindlers)
set(CPACK_PACKAGE_VENDOR "Orrindale")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle merge game with pets")
# A few plain sentences, each line short enough for a package manager's window.
set(CPACK_PACKAGE_DESCRIPTION "Boxes drop onto a board of stands and open into pets. Drag a pet onto another
pet of the same level and the two merge into one pet of the next level, up to
level 50. Pets earn gold, gold buys more pets in the shop, and the pets keep
earning for a while after the game is closed.
.
Daily rewards ask a web server for the time; the options switch this off.
Purchases and adverts in the game are simulated.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tindlers)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The packed program is stripped, its debug symbols kept beside the package.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SplitDebug.cmake)
set(CPACK_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TINDLERS_BUILD_NUMBER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TINDLERS_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TINDLERS_HOMEPAGE})
# The libraries the program links are worked out from the binary (dpkg-shlibdeps, in
# dpkg-dev); the texts need the fonts, links and notifications the desktop's helpers, and
# libcurl and libnotify are loaded by name when first needed, so the binary does not show them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4 | libcurl4t64, libnotify4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
