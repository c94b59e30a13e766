# What `cmake --install` puts where (GNU directories under the prefix), and the .deb CPack makes of
# it: the program, its launcher, AppStream metadata, icons drawn at build time, the manual page
# and the licence.
include(GNUInstallDirs)

set(GLUMO_APP_ID "example.glumo.Glumo")
set(GLUMO_ICON_SIZES 16 24 32 48 64 128 256 512)

install(TARGETS glumo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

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
add_custom_target(glumo_data ALL DEPENDS ${icon_files} ${man_page})

configure_file(data/${GLUMO_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/${GLUMO_APP_ID}.metainfo.xml @ONLY)
install(FILES data/${GLUMO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/${GLUMO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The .deb: `cpack -G DEB` in a build of the "package" preset. Libraries the program links come
# from dpkg-shlibdeps; what it opens at run time by name is listed by hand.
set(CPACK_PACKAGE_NAME glumo)
set(CPACK_PACKAGE_VENDOR "The Glumo developers")
set(CPACK_PACKAGE_CONTACT "The Glumo developers <glumo@glumo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D endless runner: roll, swipe, collect gems")
set(CPACK_PACKAGE_DESCRIPTION
  "A ball rolls down a three-lane road that never ends. Change lane, jump and dive past the
obstacles and collect gems, which buy colours, hats and skins in the shop. Plays with the mouse,
the keyboard or a gamepad.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font is found through fontconfig and EGL is opened by SDL, so neither shows as a link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
