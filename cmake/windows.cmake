# Cross build for Windows (x86-64): the programs and the Win32 tests, run under Wine.
enable_language(RC)

if(NOT ZELVANI_NATIVE_BUILD OR NOT EXISTS ${ZELVANI_NATIVE_BUILD}/textgen)
  message(FATAL_ERROR "The Windows build needs the native tools: build ${ZELVANI_NATIVE_BUILD} first (make windows does)")
endif()
set(ZELVANI_TEXTGEN ${ZELVANI_NATIVE_BUILD}/textgen)

add_link_options(-static -static-libgcc -static-libstdc++)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
include(cmake/release.cmake)
include(cmake/reproducible.cmake)

zelvani_text_table_rules(${ZELVANI_TEXTGEN})
include(cmake/layers.cmake)

# The Win32 adapter in three parts, each a library that publishes its own folder's headers: GDI
# and pictures (the owners of drawing objects, fonts, pictures), the system services behind the
# platform interfaces, and the host that shows the forms as real windows through a peer per
# control kind.
include(cmake/delay-import.cmake)
zelvani_layer(zelvani_win32_gdi win32/gdi)
target_link_libraries(zelvani_win32_gdi PUBLIC zelvani_forms zelvani_platform PRIVATE gdi32)
zelvani_layer(zelvani_win32_system win32/system)
target_link_libraries(zelvani_win32_system PUBLIC zelvani_content zelvani_platform
  PRIVATE gdi32 uuid delay_ole32 delay_oleaut32 delay_shell32 delay_comdlg32)
zelvani_layer(zelvani_win32_host win32/host)
target_link_libraries(zelvani_win32_host PUBLIC zelvani_forms zelvani_platform zelvani_win32_gdi
  PRIVATE gdi32 delay_comctl32)
# What the programs and the Win32 tests link.
add_library(zelvani_win32 INTERFACE)
target_link_libraries(zelvani_win32 INTERFACE zelvani_win32_host zelvani_win32_system)

# Every picture the reader's code names must be in its resource script, so that a missing one
# fails the build instead of leaving a blank control. The highlights are named by arithmetic on
# the first, so all seventeen are required.
file(READ ${CMAKE_SOURCE_DIR}/resources/art/reader_pictures.rc ZELVANI_READER_RC)
file(GLOB ZELVANI_READER_CODE CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/reader/*.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/resources/art/reader_pictures.rc ${ZELVANI_READER_CODE})
set(ZELVANI_READER_PICTURE_NAMES)
foreach(n RANGE 1 17)
  if(n LESS 10)
    set(n "0${n}")
  endif()
  list(APPEND ZELVANI_READER_PICTURE_NAMES IDB_HIGHLIGHT_${n})
endforeach()
foreach(code ${ZELVANI_READER_CODE})
  file(STRINGS ${code} named REGEX "ID[BI]_[A-Z0-9_]+")
  string(REGEX MATCHALL "ID[BI]_[A-Z0-9_]+" names "${named}")
  list(APPEND ZELVANI_READER_PICTURE_NAMES ${names})
endforeach()
list(REMOVE_DUPLICATES ZELVANI_READER_PICTURE_NAMES)
foreach(name ${ZELVANI_READER_PICTURE_NAMES})
  if(NOT ZELVANI_READER_RC MATCHES "(^|\n)${name}[ \t]+(PNG|ICON)")
    message(FATAL_ERROR "The reader names the picture ${name}, which resources/art/reader_pictures.rc lacks")
  endif()
endforeach()

add_executable(Zelvani WIN32 reader/main.cpp ${ZELVANI_GENERATED}/texts.rc resources/reader.rc
  resources/art/reader_pictures.rc)
target_link_libraries(Zelvani PRIVATE zelvani_reader zelvani_win32 zelvani_passphrase zelvani_resources)
target_link_options(Zelvani PRIVATE -municode)
set_target_properties(Zelvani PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# GoogleTest from the Debian sources, built for Windows.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/wine-exec.sh)
file(GLOB ZELVANI_WIN32_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/*.cpp)
add_executable(win32_tests ${ZELVANI_WIN32_TESTS})
target_link_libraries(win32_tests PRIVATE zelvani_reader zelvani_win32 zelvani_passphrase zelvani_resources
  gtest gmock gtest_main)
target_include_directories(win32_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(win32_tests Zelvani)
# Wine sees the build tree through drive Z:.
target_compile_definitions(win32_tests PRIVATE
  ZELVANI_READER_EXE="Z:${CMAKE_BINARY_DIR}/Zelvani.exe"
  ZELVANI_TEXT_TABLE="Z:${ZELVANI_GENERATED}/texts.table"
  ZELVANI_TEXTS_DIR="Z:${CMAKE_SOURCE_DIR}/resources/texts")
include(GoogleTest)
gtest_discover_tests(win32_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 120)
# The built reader driven by real double-clicks on the Wine display: each is one click.
add_test(NAME reader_double_clicks COMMAND ${CMAKE_SOURCE_DIR}/scripts/clicks-reader.sh ${CMAKE_BINARY_DIR})
set_tests_properties(reader_double_clicks PROPERTIES TIMEOUT 300)
include(cmake/png.cmake)

# The installer and its tests.
include(cmake/installer.cmake)
include(cmake/version.cmake)

# Both programs laid out as designed on scaled displays: the tests named ScaledScreen* again in
# a prefix at 120 DPI (125 %) and one at 144 DPI (150 %); at 96 DPI they run with the others.
# Each run must have run some of them and failed none; the first one makes its prefix.
foreach(dpi 120 144)
  foreach(program win32_tests installer_win32_tests)
    add_test(NAME ${program}_scaled_screen_${dpi}dpi
      COMMAND ${CMAKE_SOURCE_DIR}/scripts/wine-dpi.sh ${dpi} $<TARGET_FILE:${program}> --gtest_filter=ScaledScreen*)
    set_tests_properties(${program}_scaled_screen_${dpi}dpi PROPERTIES TIMEOUT 400
      PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] [1-9][0-9]* tests?"
      FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  endforeach()
endforeach()
include(cmake/startup-bench.cmake)
zelvani_ship(Zelvani)
zelvani_ship(ZelvaniSetup)
