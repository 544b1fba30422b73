# Pictures stored as PNG and decoded at load (picture/PngDecoder.cpp, drawn by
# win32/gdi/PngPicture.cpp), with zlib (Debian's mingw-w64 build, linked statically) for the
# compressed data. Included from cmake/windows.cmake.
find_library(ZELVANI_ZLIB NAMES libz.a REQUIRED)
target_link_libraries(zelvani_picture PRIVATE ${ZELVANI_ZLIB})
target_link_libraries(zelvani_win32_gdi PUBLIC zelvani_picture)
