# Pictures stored as PNG and decoded at load, with zlib (Debian's mingw-w64 build, linked
# statically) for the compressed data. Included from cmake/windows.cmake.
find_library(ZELVANI_ZLIB NAMES libz.a REQUIRED)

add_library(zelvani_png STATIC platform/win32/PngPicture.cpp)
target_include_directories(zelvani_png PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zelvani_png PUBLIC ${ZELVANI_ZLIB} gdi32)

target_link_libraries(win32_tests PRIVATE zelvani_png)
