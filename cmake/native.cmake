# Native build: the portable libraries, the build-time tools, the tests and the benchmarks.

if(ZELVANI_FUZZ)
  # Coverage for everything the fuzz targets reach; the targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZELVANI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

include(cmake/layers.cmake)
find_package(ZLIB REQUIRED)
target_link_libraries(zelvani_picture PRIVATE ZLIB::ZLIB)

# The code page 936 of tools and tests, through iconv.
zelvani_layer(zelvani_platform_native platform/native)
target_link_libraries(zelvani_platform_native PUBLIC zelvani_platform)

# The build-time tools and what they share.
zelvani_layer(zelvani_passfile tools/common)
target_link_libraries(zelvani_passfile PRIVATE zelvani_content)
zelvani_layer(zelvani_textgen_texts tools/textgen)
# The row-break check lays texts out with the reader's own page layout.
target_link_libraries(zelvani_textgen_texts PUBLIC zelvani_platform zelvani_reader_layout PRIVATE zelvani_content)

add_executable(textgen tools/textgen/main.cpp)
target_link_libraries(textgen PRIVATE zelvani_textgen_texts zelvani_passfile zelvani_content zelvani_crypto
  zelvani_platform_native)

add_executable(zcipher tools/zcipher/main.cpp)
target_link_libraries(zcipher PRIVATE zelvani_passfile zelvani_content zelvani_crypto zelvani_platform_native)

zelvani_text_table_rules(textgen)
add_custom_target(text_table ALL DEPENDS ${ZELVANI_GENERATED}/texts.rc ${ZELVANI_GENERATED}/texts.table)

# Everything portable, for the tests, benchmarks and fuzz targets.
set(ZELVANI_PORTABLE zelvani_reader zelvani_reader_layout zelvani_installer zelvani_content zelvani_crypto
  zelvani_forms zelvani_picture zelvani_passphrase zelvani_platform_native zelvani_resources)

find_package(GTest REQUIRED)
file(GLOB ZELVANI_NATIVE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/native/*.cpp)
add_executable(native_tests ${ZELVANI_NATIVE_TESTS})
target_link_libraries(native_tests PRIVATE ${ZELVANI_PORTABLE} zelvani_textgen_texts GTest::gtest GTest::gtest_main
  GTest::gmock)
target_include_directories(native_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(native_tests text_table zcipher)
target_compile_definitions(native_tests PRIVATE
  ZELVANI_TEXT_TABLE="${ZELVANI_GENERATED}/texts.table"
  ZELVANI_TEXTS_DIR="${CMAKE_SOURCE_DIR}/resources/texts"
  ZELVANI_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
  ZELVANI_ZCIPHER="$<TARGET_FILE:zcipher>"
  ZELVANI_TEXTGEN="$<TARGET_FILE:textgen>")
include(GoogleTest)
# The AES validation vectors are one entry for CTest (1,699 processes would dwarf the rest);
# GoogleTest still names each failing vector.
gtest_discover_tests(native_tests DISCOVERY_MODE PRE_TEST TEST_FILTER "-Avs/*:AesVectorsFile.*")
add_test(NAME aes_validation_vectors COMMAND native_tests "--gtest_filter=Avs/*:AesVectorsFile.*")

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB ZELVANI_BENCHMARKS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  add_executable(benchmarks ${ZELVANI_BENCHMARKS})
  target_link_libraries(benchmarks PRIVATE ${ZELVANI_PORTABLE} benchmark::benchmark)
  target_include_directories(benchmarks PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_dependencies(benchmarks text_table)
  target_compile_definitions(benchmarks PRIVATE ZELVANI_TEXT_TABLE="${ZELVANI_GENERATED}/texts.table")
endif()

if(ZELVANI_FUZZ)
  # Each target links only the layers it feeds, so that `make test` builds little for them.
  set(fuzz_stored_text_layers zelvani_content zelvani_crypto zelvani_platform_native)
  set(fuzz_file_decrypt_layers zelvani_crypto zelvani_platform_native)
  set(fuzz_png_decode_layers zelvani_picture)
  foreach(target fuzz_stored_text fuzz_file_decrypt fuzz_png_decode)
    add_executable(${target} fuzz/${target}.cpp)
    target_link_libraries(${target} PRIVATE ${${target}_layers})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
