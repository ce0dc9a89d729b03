# SPDX-License-Identifier: GPL-3.0-or-later
# Installing (cmake --install, GNUInstallDirs) and the Debian package (CPack, scripts/package.sh).
#
# Layout, relative to the prefix:
#   bin/zorvane, bin/zorvane-cli
#   share/zorvane/data/               the shipped files, copied into the user's program folder when missing
#   share/zorvane/translations/       zorvane_en.qm
#   share/applications/, share/metainfo/, share/mime/packages/, share/icons/hicolor/   desktop integration
#   share/man/man1/                   zorvane.1.gz, zorvane-cli.1.gz (generated from its --help by help2man)
#   share/doc/zorvane/copyright
# The programs find their data as ../share/zorvane beside their own bin/ folder, so bin/ and share/ must stay
# siblings (the GNUInstallDirs defaults). The build tree has the same layout.

set(ZORVANE_APP_ID org.zorvane.Zorvane)
set(ZORVANE_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ZORVANE_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/zorvane)

# The build tree's share/zorvane/data is a link to the sources' data/: what the programs find there is always
# the current data, with no copy step to forget.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/zorvane)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/share/zorvane/data SYMBOLIC)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${ZORVANE_SHARE_DIR}/data)
install(FILES ${CMAKE_BINARY_DIR}/share/zorvane/translations/zorvane_en.qm
        DESTINATION ${ZORVANE_SHARE_DIR}/translations)

# Icons: the SVG and the PNGs rendered from it by scripts/render-icons.sh (committed).
set(ZORVANE_ICON_SIZES 16 32 48 64 128 256)
foreach(size ${ZORVANE_ICON_SIZES})
    install(FILES ${ZORVANE_PACKAGING_DIR}/icons/${size}x${size}/${ZORVANE_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ZORVANE_PACKAGING_DIR}/${ZORVANE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ZORVANE_PACKAGING_DIR}/${ZORVANE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZORVANE_PACKAGING_DIR}/${ZORVANE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZORVANE_PACKAGING_DIR}/${ZORVANE_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${ZORVANE_APP_ID}.xml)
install(FILES ${ZORVANE_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvane)

# Manual pages, compressed as Debian ships them: zorvane.1 is written by hand; zorvane-cli.1 is made from the
# tool's own --help and --version at build time, so it never falls behind the options.
find_program(ZORVANE_HELP2MAN help2man)
find_program(ZORVANE_GZIP gzip REQUIRED)
set(ZORVANE_MAN_DIR ${CMAKE_BINARY_DIR}/share/man/man1)
set(ZORVANE_MAN_PAGES ${ZORVANE_MAN_DIR}/zorvane.1.gz)
add_custom_command(
    OUTPUT ${ZORVANE_MAN_DIR}/zorvane.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVANE_MAN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZORVANE_PACKAGING_DIR}/zorvane.1 ${ZORVANE_MAN_DIR}/zorvane.1
    COMMAND ${ZORVANE_GZIP} -9nf ${ZORVANE_MAN_DIR}/zorvane.1
    DEPENDS ${ZORVANE_PACKAGING_DIR}/zorvane.1
    COMMENT "Compressing the manual page of zorvane"
    VERBATIM)
if(ZORVANE_HELP2MAN)
    list(APPEND ZORVANE_MAN_PAGES ${ZORVANE_MAN_DIR}/zorvane-cli.1.gz)
    add_custom_command(
        OUTPUT ${ZORVANE_MAN_DIR}/zorvane-cli.1.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVANE_MAN_DIR}
        COMMAND ${ZORVANE_HELP2MAN} --no-info --section=1 --locale=C.UTF-8 "--manual=User Commands"
                "--name=draw random values and process records from the command line"
                --include=${ZORVANE_PACKAGING_DIR}/zorvane-cli.h2m --output=${ZORVANE_MAN_DIR}/zorvane-cli.1
                $<TARGET_FILE:zorvane-cli>
        COMMAND ${ZORVANE_GZIP} -9nf ${ZORVANE_MAN_DIR}/zorvane-cli.1
        DEPENDS zorvane-cli ${ZORVANE_PACKAGING_DIR}/zorvane-cli.h2m
        COMMENT "Writing the manual page of zorvane-cli from its --help"
        VERBATIM)
else()
    message(WARNING "help2man not found: zorvane-cli.1 is not made (scripts/ensure-packages.sh installs it)")
endif()
add_custom_target(zorvane_manpages ALL DEPENDS ${ZORVANE_MAN_PAGES})
install(FILES ${ZORVANE_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package. Dependencies on libraries come from dpkg-shlibdeps; what it cannot see is listed: the
# fonts the windows and worksheets draw with, Qt's platform and picture plugins, the GStreamer plugins the
# sound playback needs, and the icon theme the icons go into.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvane developers")
set(CPACK_PACKAGE_CONTACT "Zorvane developers <team@zorvane.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw random results and keep a record of them")
# The first line of the Description field is the summary above; this is the long text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zorvane produces random results on demand and keeps a record of them: numbers\n\
in a range, characters, picks from a list, multi-part results, passwords,\n\
combinations, arithmetic exercises, systems of linear equations, and random\n\
files, pictures and sounds. Values come from a cryptographically secure\n\
generator; decimal ranges are exact. Records can be saved, sorted, searched,\n\
filtered and summarised.\n\
.\n\
The package holds the desktop program (Chinese interface, English by the\n\
system language) and zorvane-cli, the engine on the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorvane.example.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, fonts-dejavu-core, qt6-qpa-plugins, qt6-image-formats-plugins, qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, hicolor-icon-theme")
# wma sounds play through the libav plugin; Wayland sessions use Qt's Wayland plugin (XWayland otherwise).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-libav, qt6-wayland")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
