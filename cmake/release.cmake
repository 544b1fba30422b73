# Lean release builds of the Windows programs. Included from cmake/windows.cmake before any
# target is made.
#
# Every function and every datum in a section of its own, so that the linker drops what nothing
# reaches. The shipped executables carry no debug information and no symbol table: the static C
# and C++ runtimes bring their own, several hundred kilobytes that only a debugger reads.
# zelvani_ship(TARGET) moves them into TARGET's folder as NAME.debug, which a debugger finds
# through the link the executable keeps to it.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
endif()

find_program(ZELVANI_OBJCOPY NAMES ${CMAKE_OBJCOPY} x86_64-w64-mingw32-objcopy REQUIRED)
# objcopy writes the time it runs into the header of what it writes, unless SOURCE_DATE_EPOCH
# names another: 0, as the linker leaves it (cmake/reproducible.cmake).
set(ZELVANI_OBJCOPY_RUN ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0 ${ZELVANI_OBJCOPY})

function(zelvani_ship target)
  # Sections stored at page boundaries in the file, as they lie in memory: the loader can then
  # map each straight from the file and bring in only the pages the program touches. At the
  # usual 512-byte alignment Wine reads the whole file into fresh memory instead, resources
  # included, and the installer carries the reader among its resources.
  target_link_options(${target} PRIVATE -Wl,--file-alignment=4096)
  if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${ZELVANI_OBJCOPY_RUN} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
    COMMAND ${ZELVANI_OBJCOPY_RUN} --strip-all $<TARGET_FILE:${target}>
    COMMAND ${CMAKE_COMMAND} -E chdir $<TARGET_FILE_DIR:${target}>
            ${ZELVANI_OBJCOPY_RUN} --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug $<TARGET_FILE_NAME:${target}>
    COMMENT "Keeping ${target}'s debug information in ${target}.exe.debug"
    VERBATIM)
endfunction()
