# The programs' version resources and manifests, from the one version number in project().
# Included from cmake/windows.cmake.
set(ZELVANI_COPYRIGHT_YEAR 2026)
if(PROJECT_VERSION_TWEAK STREQUAL "")
  set(ZELVANI_VERSION_BUILD 0)
else()
  set(ZELVANI_VERSION_BUILD ${PROJECT_VERSION_TWEAK})
endif()
set(ZELVANI_VERSION_FULL
    "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.${ZELVANI_VERSION_BUILD}")

configure_file(${CMAKE_SOURCE_DIR}/resources/ZelvaniVersion.h.in ${ZELVANI_GENERATED}/ZelvaniVersion.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/reader.manifest.in ${ZELVANI_GENERATED}/reader.manifest @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/setup.manifest.in ${ZELVANI_GENERATED}/setup.manifest @ONLY)

# windres finds the generated header and manifests on its include path; it cannot tell when
# they change.
foreach(script reader setup)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/resources/${script}.rc PROPERTIES
    INCLUDE_DIRECTORIES ${ZELVANI_GENERATED}
    OBJECT_DEPENDS "${ZELVANI_GENERATED}/ZelvaniVersion.h;${ZELVANI_GENERATED}/${script}.manifest;${CMAKE_SOURCE_DIR}/resources/version.rc")
endforeach()

if(TARGET installer_win32_tests)
  target_include_directories(installer_win32_tests PRIVATE ${ZELVANI_GENERATED})
  target_link_libraries(installer_win32_tests PRIVATE version)
  add_dependencies(installer_win32_tests ZelvaniSetup)
endif()
