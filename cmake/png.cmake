# Pictures stored as PNG and decoded at load (win32/gdi/PngPicture.cpp), with zlib (Debian's
# mingw-w64 build, linked statically) for the compressed data. Included from cmake/windows.cmake.
find_library(ZELVANI_ZLIB NAMES libz.a REQUIRED)
target_link_libraries(zelvani_win32_gdi PRIVATE ${ZELVANI_ZLIB})
# The decoder's tests damage PNGs on purpose and need zlib's checksums to do it.
target_link_libraries(win32_tests PRIVATE ${ZELVANI_ZLIB})
