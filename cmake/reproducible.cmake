# The same sources give byte-identical programs in any folder, at any time, on any machine with
# the same Debian packages, so that anyone can rebuild a release and compare it with what was
# shipped (scripts/release.sh; make test builds the programs twice and compares them). Included
# from cmake/windows.cmake before any target is made.
#
# - No link time in the executables' headers: the time stamp is 0, from the linker and from
#   objcopy, which writes the .debug file and strips the program (cmake/release.cmake). The
#   header checksum, which covers the time stamp, then follows from the contents alone.
# - No build folder in anything compiled: file names that reach the code (__FILE__, debug
#   information) are relative to the source tree, and generated sources to the build tree. The
#   build tree is mapped last, so that it wins where it lies inside the source tree.
# - The debug link's checksum covers the .debug file, so that file carries no folder either:
#   the delay-import libraries name their symbols after the path dlltool is given
#   (cmake/delay-import.cmake gives it a bare file name).
# - Generated sources, pictures and resource scripts depend on the sources alone; the files a
#   folder holds are listed in a fixed order (cmake/layers.cmake).
add_link_options(-Wl,--no-insert-timestamp)
add_compile_options(
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>"
  "$<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${CMAKE_BINARY_DIR}/=build/>")
