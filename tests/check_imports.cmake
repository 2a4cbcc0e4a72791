# Fails when a module imports anything but system DLLs.
#   cmake -DOBJDUMP=... -DMODULE=... -P check_imports.cmake
set(allowed kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll winspool.drv
    advapi32.dll shell32.dll ole32.dll setupapi.dll version.dll msvcrt.dll)
execute_process(COMMAND ${OBJDUMP} -p ${MODULE} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${MODULE}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" names "${out}")
foreach(n ${names})
  string(REPLACE "DLL Name: " "" dll "${n}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  list(FIND allowed ${dll} at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${MODULE} imports ${dll}, which is not a system DLL")
  endif()
  message(STATUS "imports ${dll}")
endforeach()
