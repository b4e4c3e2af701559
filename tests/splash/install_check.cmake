# Installs the build into a scratch prefix and checks that the desktop files land.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE result
                OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(f share/applications/kemvot.desktop share/icons/hicolor/scalable/apps/kemvot.svg
          share/icons/hicolor/scalable/mimetypes/application-x-kemvot.svg share/mime/packages/kemvot.xml)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
if(WANT_PROGRAM AND NOT EXISTS ${PREFIX}/bin/kemvot)
  message(FATAL_ERROR "not installed: bin/kemvot")
endif()
