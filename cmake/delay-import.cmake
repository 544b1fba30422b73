# System libraries that the programs load when they first call into them instead of at start-up:
# the common controls (the reader shows none), COM, the shell and the common dialogs (the
# installer needs them only on its later pages). Each gets a delay-import library made by
# dlltool from the list of functions the programs call; a call to a function missing from its
# list fails to link, rather than quietly loading the library at start-up again.
#
# For that, no other library may offer those functions: the link names its system libraries
# itself. CMake's default for MinGW links shell32, ole32, oleaut32, comdlg32, advapi32 and more,
# and gcc's own link line adds advapi32 and shell32 (and comdlg32 for a windowed program); here
# the programs get kernel32, user32 and gdi32, gcc's runtime gets what it needs, and every other
# system library comes only from a target that names it.
set(CMAKE_C_STANDARD_LIBRARIES "-lkernel32 -luser32 -lgdi32")
set(CMAKE_CXX_STANDARD_LIBRARIES "-lkernel32 -luser32 -lgdi32")
set(ZELVANI_LINK_SPECS ${CMAKE_BINARY_DIR}/delay-import/system-libraries.specs)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delay-import)
file(WRITE ${ZELVANI_LINK_SPECS} "*lib:\n%{!no-pthread:-lpthread} -luser32 -lkernel32\n\n")
add_link_options(-specs=${ZELVANI_LINK_SPECS})
#
# zelvani_delay_import(NAME DLL FUNCTION...) makes the library target delay_NAME.
find_program(ZELVANI_DLLTOOL NAMES x86_64-w64-mingw32-dlltool REQUIRED)

function(zelvani_delay_import name dll)
  set(dir ${CMAKE_BINARY_DIR}/delay-import)
  set(def ${dir}/${name}.def)
  set(lib ${dir}/libdelay_${name}.a)
  list(JOIN ARGN "\n" exports)
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${def}.new "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
  file(COPY_FILE ${def}.new ${def} ONLY_IF_DIFFERENT)
  # Made afresh at each configure (dlltool's output depends on its input alone) and put in place
  # only when it differs, so that the programs are relinked only when a list changes. dlltool
  # names the library's symbols after the path it is given: a bare file name keeps the build
  # folder out of the programs' debug information.
  file(MAKE_DIRECTORY ${dir}/made)
  execute_process(COMMAND ${ZELVANI_DLLTOOL} --input-def ${def} --dllname ${dll}
    --output-delaylib libdelay_${name}.a
    WORKING_DIRECTORY ${dir}/made RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dlltool could not make the delay-import library for ${dll}")
  endif()
  file(COPY_FILE ${dir}/made/libdelay_${name}.a ${lib} ONLY_IF_DIFFERENT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  add_library(delay_${name} STATIC IMPORTED GLOBAL)
  set_target_properties(delay_${name} PROPERTIES IMPORTED_LOCATION ${lib})
endfunction()

zelvani_delay_import(comctl32 comctl32.dll InitCommonControlsEx SetWindowSubclass RemoveWindowSubclass DefSubclassProc)
zelvani_delay_import(ole32 ole32.dll CoInitializeEx CoUninitialize CoCreateInstance CLSIDFromProgID CoTaskMemFree)
zelvani_delay_import(oleaut32 oleaut32.dll SysAllocStringLen SysFreeString SysStringLen VariantInit VariantClear)
zelvani_delay_import(shell32 shell32.dll SHBrowseForFolderW SHGetPathFromIDListW ShellExecuteA)
zelvani_delay_import(comdlg32 comdlg32.dll GetOpenFileNameA GetSaveFileNameA ChooseColorA)
