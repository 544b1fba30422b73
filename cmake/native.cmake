# Native build: the portable libraries, the build-time tools, the tests and the benchmarks.

if(ZELVANI_FUZZ)
  # Coverage for everything the fuzz targets reach; the targets link the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ZELVANI_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

add_library(zelvani_core STATIC ${ZELVANI_CORE_SOURCES} content/TableFile.cpp platform/native/IconvCodePage.cpp)
target_include_directories(zelvani_core PUBLIC ${CMAKE_SOURCE_DIR})

add_executable(textgen tools/textgen/main.cpp tools/textgen/SourceText.cpp tools/textgen/RowBreaks.cpp tools/common/PassFile.cpp)
target_link_libraries(textgen PRIVATE zelvani_core)

add_executable(zcipher tools/zcipher/main.cpp tools/common/PassFile.cpp)
target_link_libraries(zcipher PRIVATE zelvani_core)

set(ZELVANI_GENERATED ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${ZELVANI_GENERATED}/texts.rc ${ZELVANI_GENERATED}/texts.table
  COMMAND textgen --texts ${CMAKE_SOURCE_DIR}/resources/texts --pass-file ${ZELVANI_PASS_FILE}
          --rc ${ZELVANI_GENERATED}/texts.rc --table ${ZELVANI_GENERATED}/texts.table
  DEPENDS textgen ${ZELVANI_TEXT_SOURCES} ${ZELVANI_PASS_FILE}
  COMMENT "Checking and storing the content texts")
add_custom_command(
  OUTPUT ${ZELVANI_GENERATED}/ContentPassPhrase.cpp
  COMMAND textgen --pass-file ${ZELVANI_PASS_FILE} --passphrase-source ${ZELVANI_GENERATED}/ContentPassPhrase.cpp
  DEPENDS textgen ${ZELVANI_PASS_FILE})
add_custom_target(text_table ALL DEPENDS ${ZELVANI_GENERATED}/texts.rc ${ZELVANI_GENERATED}/texts.table)

add_library(zelvani_passphrase STATIC ${ZELVANI_GENERATED}/ContentPassPhrase.cpp)
target_include_directories(zelvani_passphrase PUBLIC ${CMAKE_SOURCE_DIR})

find_package(GTest REQUIRED)
file(GLOB ZELVANI_NATIVE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/native/*.cpp)
add_executable(native_tests ${ZELVANI_NATIVE_TESTS} tools/textgen/SourceText.cpp tools/textgen/RowBreaks.cpp)
target_link_libraries(native_tests PRIVATE zelvani_core zelvani_passphrase GTest::gtest GTest::gtest_main GTest::gmock)
target_include_directories(native_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_dependencies(native_tests text_table zcipher)
target_compile_definitions(native_tests PRIVATE
  ZELVANI_TEXT_TABLE="${ZELVANI_GENERATED}/texts.table"
  ZELVANI_TEXTS_DIR="${CMAKE_SOURCE_DIR}/resources/texts"
  ZELVANI_ZCIPHER="$<TARGET_FILE:zcipher>"
  ZELVANI_TEXTGEN="$<TARGET_FILE:textgen>")
include(GoogleTest)
gtest_discover_tests(native_tests DISCOVERY_MODE PRE_TEST)

find_package(benchmark QUIET)
if(benchmark_FOUND)
  file(GLOB ZELVANI_BENCHMARKS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  add_executable(benchmarks ${ZELVANI_BENCHMARKS})
  target_link_libraries(benchmarks PRIVATE zelvani_core zelvani_passphrase benchmark::benchmark)
  target_include_directories(benchmarks PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_dependencies(benchmarks text_table)
  target_compile_definitions(benchmarks PRIVATE ZELVANI_TEXT_TABLE="${ZELVANI_GENERATED}/texts.table")
endif()

if(ZELVANI_FUZZ)
  foreach(target fuzz_stored_text fuzz_file_decrypt)
    add_executable(${target} fuzz/${target}.cpp)
    target_link_libraries(${target} PRIVATE zelvani_core zelvani_passphrase)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
