# Run by `cmake --install` after the files are in place: the desktop's caches of MIME types,
# menu entries and icons learn about Tarnwick. Skipped when staging into DESTDIR, where the
# package manager runs the same tools on the target system.
if("$ENV{DESTDIR}" STREQUAL "")
  set(share "${CMAKE_INSTALL_PREFIX}/${TARNWICK_DATADIR}")
  foreach(step "update-mime-database;${share}/mime"
               "update-desktop-database;-q;${share}/applications"
               "gtk-update-icon-cache;-q;-t;-f;${share}/icons/hicolor")
    list(POP_FRONT step tool)
    find_program(tool_path ${tool})
    if(tool_path)
      message(STATUS "Refreshing: ${tool}")
      execute_process(COMMAND ${tool_path} ${step} RESULT_VARIABLE result)
      if(NOT result EQUAL 0)
        message(WARNING "${tool} failed (${result}); the desktop may not show Tarnwick until it runs")
      endif()
    endif()
    unset(tool_path CACHE)
  endforeach()
endif()
