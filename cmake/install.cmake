# What `cmake --install` puts where (GNUInstallDirs), and the .deb that CPack builds from it.
# The programs find their resources at ../share/tarnwick relative to themselves, as in
# src/session/app_paths.cpp.
set(TARNWICK_APP_ID org.tarnwick.Tarnwick)
set(TARNWICK_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwick)

install(TARGETS tarnwick-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET tarnwick)
  install(TARGETS tarnwick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/tarnwick.res DESTINATION ${TARNWICK_DATA_DESTINATION})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/documentation DESTINATION ${TARNWICK_DATA_DESTINATION})

# The desktop's view of the program: its menu entry, its icon, its project files.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TARNWICK_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TARNWICK_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${TARNWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARNWICK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tarnwick-project.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${TARNWICK_APP_ID}.xml)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tarnwick-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tarnwick.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/tarnwick.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(CODE "set(TARNWICK_DATADIR \"${CMAKE_INSTALL_DATADIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/refresh_desktop_caches.cmake)

# cpack -G DEB: the runtime libraries come from dpkg-shlibdeps, which reads the programs.
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VENDOR "The Tarnwick developers")
set(CPACK_PACKAGE_CONTACT "The Tarnwick developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulation of a sheep farm with genetically realistic flocks")
set(CPACK_PACKAGE_DESCRIPTION
  "Students create a farm, choose founder flocks, advance time one 73-day period at a time, mate, \
sell and buy sheep, run a selection programme in sortable grids and read an annual economic report. \
Includes tarnwick-cli for working on projects without windows.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The Help menu's web pages and user guide open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
