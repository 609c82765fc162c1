# The Debian package: `cpack -G DEB` in the build folder makes
# kramikon_<version>_amd64.deb. Library dependencies are worked out by
# dpkg-shlibdeps; the rest are what Qt loads at run time as plugins or data.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kramikon)
set(CPACK_PACKAGE_VENDOR "Kramikon developers")
set(CPACK_PACKAGE_CONTACT "Kramikon developers <kramikon@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "A fruit stall in Polish: customers' basket totals are shown, and the\nplayer works out the price of each fruit and enters it on a keypad.\nFor children of eight to ten; warm-up and timed play modes.\nWith kramikon-teacher, teachers make new sets of puzzles, check them and\nprint worksheets; the game plays a class's own set from its data folder.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://kramikon.github.io/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/dist/copyright)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font; the Wayland platform plugin (X11's comes with Qt's GUI library).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-wayland")
# Qt's own dialog texts in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# ALSA's way to the desktop's sound server only as a suggestion: a desktop
# has the one of its server, and the other would take over ALSA's default.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xvfb, pipewire-alsa | libasound2-plugins")

include(CPack)
