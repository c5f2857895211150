# The installed layout: one program folder that holds qndv, liblmqenc and the data files
# beside each other (the program finds them from its own folder, as in the build folder),
# a link to qndv in bin/, and the installation key (machine.reg) made by the install step.
include(GNUInstallDirs)

set(QNDV_INSTALL_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/qn-dravelle" CACHE STRING
    "The program folder, relative to the installation prefix")

install(TARGETS qndv QNDravelle RUNTIME DESTINATION ${QNDV_INSTALL_PROGRAM_DIR})
install(TARGETS lmqenc LIBRARY DESTINATION ${QNDV_INSTALL_PROGRAM_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/lmqenclib/lmqenc.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# The two ini files are the user's to edit (the options sheet writes them): an installation
# over an earlier one keeps them, below.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${QNDV_INSTALL_PROGRAM_DIR}
        PATTERN CMakeLists.txt EXCLUDE
        PATTERN samples EXCLUDE
        PATTERN QNDVUserConfig.ini EXCLUDE
        PATTERN QNDVExtensionFile.ini EXCLUDE)

# The desktop program in the desktop's menus, with its icon.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/qn-dravelle.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/qn-dravelle.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/qn-dravelle.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)

install(CODE "set(QNDV_INSTALL_PROGRAM_DIR \"${QNDV_INSTALL_PROGRAM_DIR}\")
              set(QNDV_INSTALL_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
              set(QNDV_DATA_DIR \"${PROJECT_SOURCE_DIR}/data\")")
install(CODE [[
  set(program "${QNDV_INSTALL_PROGRAM_DIR}")
  if(NOT IS_ABSOLUTE "${program}")
    set(program "${CMAKE_INSTALL_PREFIX}/${program}")
  endif()
  set(program "$ENV{DESTDIR}${program}")
  foreach(ini QNDVUserConfig.ini QNDVExtensionFile.ini)
    if(EXISTS "${program}/${ini}")
      message(STATUS "Kept: ${program}/${ini}")
    else()
      message(STATUS "Installing: ${program}/${ini}")
      file(COPY "${QNDV_DATA_DIR}/${ini}" DESTINATION "${program}")
    endif()
  endforeach()
  # The installation key: values already there (an earlier installation's) stay.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QNDV_HOME=${program} ${program}/qndv install-key
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "qndv install-key failed in ${program}")
  endif()
  # The machine's key is read by every user of the installation; it holds nothing private.
  file(CHMOD "${program}/machine.reg"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

  # qndv and QNDravelle on the PATH: links into the program folder (the programs follow
  # them back there).
  set(bin "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QNDV_INSTALL_BINDIR}")
  file(REAL_PATH "${bin}" realBin)
  if(NOT realBin STREQUAL program)
    file(MAKE_DIRECTORY "${bin}")
    foreach(exe qndv QNDravelle)
      file(RELATIVE_PATH target "${bin}" "${program}/${exe}")
      message(STATUS "Installing: ${bin}/${exe} -> ${target}")
      file(CREATE_LINK "${target}" "${bin}/${exe}" SYMBOLIC)
    endforeach()
  endif()
]])
