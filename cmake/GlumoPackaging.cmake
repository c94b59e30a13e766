# What `cmake --install` puts where (GNU directories under the prefix), and the .deb CPack makes of
# it: the program, its launcher, AppStream metadata, icons drawn at build time, the manual page,
# the changelog and the copyright file.
include(GNUInstallDirs)

set(GLUMO_APP_ID "example.glumo.Glumo")
set(GLUMO_ICON_SIZES 16 24 32 48 64 128 256 512)

# A game installed for the whole system goes in /usr/games, as Debian's policy asks; under any
# other prefix (~/.local) beside the other programs, in bin.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(glumo_program_dir_default games)
else()
  set(glumo_program_dir_default ${CMAKE_INSTALL_BINDIR})
endif()
set(GLUMO_INSTALL_PROGRAMDIR ${glumo_program_dir_default} CACHE STRING
  "Where under the prefix the program goes (games for /usr, else bin)")
install(TARGETS glumo RUNTIME DESTINATION ${GLUMO_INSTALL_PROGRAMDIR})

# The icon is drawn by the game's own painter, so the repository carries no picture.
add_executable(glumo_icon data/IconTool.cpp platform/sdl/IconPainter.cpp platform/gles/Picture.cpp)
glumo_target_defaults(glumo_icon)
target_include_directories(glumo_icon PRIVATE ${PROJECT_SOURCE_DIR})
target_include_directories(glumo_icon SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(glumo_icon PRIVATE glumo_engine)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_files)
foreach(size IN LISTS GLUMO_ICON_SIZES)
  list(APPEND icon_files ${icon_dir}/${size}.png)
  install(FILES ${icon_dir}/${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${GLUMO_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND glumo_icon ${icon_dir} ${GLUMO_ICON_SIZES}
  DEPENDS glumo_icon
  COMMENT "Drawing the icon")

# Manual pages go compressed, without a time stamp, as Debian wants them.
set(man_page ${PROJECT_BINARY_DIR}/glumo.6.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/glumo.6 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/glumo.6
  COMMENT "Compressing the manual page")
# The changelog, compressed the same way; the package's version is the project's, and a test
# checks that the changelog's newest entry names it.
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog
  COMMENT "Compressing the changelog")
add_custom_target(glumo_data ALL DEPENDS ${icon_files} ${man_page} ${changelog})

configure_file(data/${GLUMO_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${GLUMO_APP_ID}.metainfo.xml @ONLY)
install(FILES data/${GLUMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${GLUMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# Ours and the notices of the header libraries compiled into the program, machine-readable.
install(FILES data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb: `cpack -G DEB` in a build of the "package" preset. Libraries the program links come
# from dpkg-shlibdeps; what it opens at run time by name is listed by hand.
set(CPACK_PACKAGE_NAME glumo)
set(CPACK_PACKAGE_VENDOR "The Glumo developers")
set(CPACK_PACKAGE_CONTACT "The Glumo developers <glumo@glumo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D endless runner: roll, swipe, collect gems")
# Under 80 columns a line, as the control file shows it.
set(CPACK_PACKAGE_DESCRIPTION
  "A ball rolls down a three-lane road that never ends. Change lane, jump and
dive past the obstacles and collect gems, which buy colours, hats and skins
in the shop. Plays with the mouse, the keyboard or a gamepad.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font is found through fontconfig and EGL is opened by SDL, so neither shows as a link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1")
# The menu's and the shop's link buttons open the browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-utils")
include(CPack)
