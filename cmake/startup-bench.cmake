# The start-up benchmark (make bench-wine): a minimal Win32 program that shows a painted
# 1024 × 768 window, the yardstick, and the launcher that times the programs' starts. Built
# only for the benchmark. Included from cmake/windows.cmake.
add_executable(startup_minimal WIN32 EXCLUDE_FROM_ALL win32/bench/MinimalWindow.cpp)
target_link_options(startup_minimal PRIVATE -municode)
add_executable(startup_bench EXCLUDE_FROM_ALL win32/bench/StartupBench.cpp)
target_link_libraries(startup_bench PRIVATE psapi)
target_link_options(startup_bench PRIVATE -municode)
set_target_properties(startup_minimal startup_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
