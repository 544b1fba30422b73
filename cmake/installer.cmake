# The installer, Windows build: ZelvaniSetup.exe and its tests under Wine. Included from
# cmake/windows.cmake once the reader's target exists.
#
# The installer carries the reader's executable byte for byte as its resource "CUSTOM" 101
# (language 2052, Chinese (PRC)). The resource script names the built Zelvani.exe; the reader
# is built first, and the installer's resources are compiled again whenever it changes. Without
# Zelvani.exe there is nothing to embed and the build stops.
set(ZELVANI_READER_IMAGE ${CMAKE_BINARY_DIR}/Zelvani.exe)
set(ZELVANI_PAYLOAD_RC ${ZELVANI_GENERATED}/payload.rc)
file(WRITE ${ZELVANI_PAYLOAD_RC}.new "LANGUAGE 4, 2\n101 CUSTOM \"${ZELVANI_READER_IMAGE}\"\n")
file(COPY_FILE ${ZELVANI_PAYLOAD_RC}.new ${ZELVANI_PAYLOAD_RC} ONLY_IF_DIFFERENT)
set_source_files_properties(${ZELVANI_PAYLOAD_RC} PROPERTIES OBJECT_DEPENDS ${ZELVANI_READER_IMAGE})

add_executable(ZelvaniSetup WIN32 installer/main.cpp resources/setup.rc resources/art/installer_pictures.rc
  ${ZELVANI_PAYLOAD_RC})
target_link_libraries(ZelvaniSetup PRIVATE zelvani_installer zelvani_win32 zelvani_resources)
target_link_options(ZelvaniSetup PRIVATE -municode)
set_target_properties(ZelvaniSetup PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
add_dependencies(ZelvaniSetup Zelvani)

# The installer's tests under Wine. They carry the same payload as the installer, so that the
# installation actions run in the test process exactly as in ZelvaniSetup.exe.
file(GLOB ZELVANI_INSTALLER_WIN32_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win32/installer/*.cpp)
add_executable(installer_win32_tests ${ZELVANI_INSTALLER_WIN32_TESTS} resources/art/installer_pictures.rc
  ${ZELVANI_PAYLOAD_RC})
target_link_libraries(installer_win32_tests PRIVATE zelvani_installer zelvani_win32 zelvani_resources
  gtest gmock gtest_main
  shell32 comdlg32)  # the tests look at the desktop folder and the dialogs' errors themselves
target_include_directories(installer_win32_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(installer_win32_tests Zelvani ZelvaniSetup art)
target_compile_definitions(installer_win32_tests PRIVATE
  ZELVANI_READER_EXE="Z:${ZELVANI_READER_IMAGE}"
  ZELVANI_SETUP_EXE="Z:${CMAKE_BINARY_DIR}/ZelvaniSetup.exe")
gtest_discover_tests(installer_win32_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 120
  TEST_FILTER "-SmallDrive.*")
# Onto a disk that fills: drive S: on a tmpfs of 1,400 KB for these tests alone.
add_test(NAME installer_small_drive
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/small-drive.sh $<TARGET_FILE:installer_win32_tests> --gtest_filter=SmallDrive.*)
set_tests_properties(installer_small_drive PROPERTIES TIMEOUT 180
  PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 2 tests"
  FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")

# The acceptance walk-through: the built installer driven by real clicks on the Wine display,
# installing into its default folder, made fresh, and starting the reader on Finish.
add_test(NAME setup_walkthrough
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/tour-setup.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/walkthrough)
set_tests_properties(setup_walkthrough PROPERTIES TIMEOUT 300)
# The same installer driven by real keys alone: Enter, Esc on every page, Tab, the arrows, and no
# key reaching a page that no longer shows.
add_test(NAME setup_keys COMMAND ${CMAKE_SOURCE_DIR}/scripts/keys-setup.sh ${CMAKE_BINARY_DIR})
set_tests_properties(setup_keys PROPERTIES TIMEOUT 300)
