# `cmake --install BUILD [--prefix PREFIX]`: the game as a Linux application. The binary goes to
# bin, its data (the baked walk mesh) to share/school-rescue, where the installed game looks
# beside ../share from its own folder; the desktop entry, the AppStream metainfo and the icon
# are named by the application id. Fonts come from the system (fonts-dejavu-core).
include(GNUInstallDirs)

set(sr_packaging ${PROJECT_SOURCE_DIR}/packaging/linux)
set(sr_generated ${PROJECT_BINARY_DIR}/packaging)
configure_file(${sr_packaging}/desktop-entry.desktop.in ${sr_generated}/${SR_APP_ID}.desktop @ONLY)
configure_file(${sr_packaging}/metainfo.xml.in ${sr_generated}/${SR_APP_ID}.metainfo.xml @ONLY)

install(TARGETS school-rescue RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/school.walkmesh
        DESTINATION ${CMAKE_INSTALL_DATADIR}/school-rescue)
install(FILES ${sr_generated}/${SR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${sr_generated}/${SR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${sr_packaging}/icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SR_APP_ID}.svg)
