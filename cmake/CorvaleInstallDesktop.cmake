# Run by `cmake --install` after the app, the launcher and the server are in place (variables set in
# src/CMakeLists.txt). Writes the desktop entry with the launcher's full path and strips the installed binaries.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
file(READ "${CORVALE_DESKTOP_SOURCE}" entry)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=\"${CMAKE_INSTALL_PREFIX}/${CORVALE_LAUNCH_DIR}/corvale-launch\"" entry
       "${entry}")
message(STATUS "Installing: ${root}/${CORVALE_DESKTOP_DIR}/corvale.desktop")
file(WRITE "${root}/${CORVALE_DESKTOP_DIR}/corvale.desktop" "${entry}")
if(CORVALE_STRIP)
  foreach(binary IN LISTS CORVALE_STRIPPED)
    if(EXISTS "${root}/${binary}")
      execute_process(COMMAND "${CORVALE_STRIP}" --strip-debug "${root}/${binary}" RESULT_VARIABLE failed)
      if(failed)
        message(WARNING "could not strip ${root}/${binary}")
      endif()
    endif()
  endforeach()
endif()
