include(GNUInstallDirs)

set(app_id com.tarnwick.cardmere)
set(packaging ${CMAKE_SOURCE_DIR}/packaging)

# The program looks for its resources in ../share/cardmere, so an installed tree can be moved as a whole.
install(TARGETS cardmere DESTINATION bin)
install(DIRECTORY ${CARDMERE_RESOURCES}/ DESTINATION share/cardmere)
install(FILES ${packaging}/${app_id}.desktop DESTINATION share/applications)
install(FILES ${packaging}/${app_id}.png DESTINATION share/icons/hicolor/256x256/apps)
install(FILES ${packaging}/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${packaging}/cardmere.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(font cherrybomb dosis nanum)
  install(FILES /usr/share/doc/fonts-${font}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
          RENAME copyright.${font} OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Tarnwick <support@tarnwick.example>")
set(CPACK_PACKAGE_DESCRIPTION "Clear 235 boards of cards and follow Wobba to the hidden vellmora.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL loads these by itself, so they do not show among the program's libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, libnotify-bin, xdg-utils")
include(CPack)
