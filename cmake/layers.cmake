# One library per layer, in both trees. A layer's headers reach only the targets that link it:
# each library publishes an include root of its own that holds its folder's headers and nothing
# else, so an include across the layers' order (content reaching forms, the reader reaching the
# Win32 adapter) fails to compile instead of quietly working.
#
#   crypto  content  forms  platform (interfaces)  resources (picture ids)  picture (PNG decoding)
#   reader/layout -> forms, content, platform      reader -> reader/layout
#   installer -> forms, platform
#   win32/gdi, win32/system, win32/host (cross build only) -> forms, content, platform

# zelvani_headers(TARGET SCOPE FOLDER): TARGET publishes the headers of FOLDER (not its
# subfolders) as "FOLDER/Name.h", with SCOPE PUBLIC, INTERFACE or PRIVATE.
function(zelvani_headers target scope folder)
  string(REPLACE "/" "-" root_name "${folder}")
  set(root ${CMAKE_BINARY_DIR}/include/${root_name})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# zelvani_layer(NAME FOLDER): a static library of FOLDER/*.cpp (the programs' main.cpp left out)
# that publishes FOLDER's headers.
function(zelvani_layer name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  # The order of the objects is the order of the code in the programs.
  list(SORT sources)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/main.cpp)
  add_library(${name} STATIC ${sources})
  zelvani_headers(${name} PUBLIC ${folder})
endfunction()

add_library(zelvani_platform INTERFACE)
zelvani_headers(zelvani_platform INTERFACE platform)

add_library(zelvani_resources INTERFACE)
zelvani_headers(zelvani_resources INTERFACE resources)
zelvani_headers(zelvani_resources INTERFACE resources/art)

zelvani_layer(zelvani_crypto crypto)
target_link_libraries(zelvani_crypto PUBLIC zelvani_platform)

zelvani_layer(zelvani_content content)
target_link_libraries(zelvani_content PUBLIC zelvani_platform PRIVATE zelvani_crypto)

zelvani_layer(zelvani_forms forms)

# Pictures decoded from PNG; each tree links its own zlib.
zelvani_layer(zelvani_picture picture)

# The reader's pure logic, which the build tools share: the page grid and its layout, the
# catalogue's chart and titles, and the reading state they work on.
zelvani_layer(zelvani_reader_layout reader/layout)
target_link_libraries(zelvani_reader_layout PUBLIC zelvani_forms zelvani_content zelvani_platform)

zelvani_layer(zelvani_reader reader)
target_link_libraries(zelvani_reader PUBLIC zelvani_reader_layout zelvani_forms zelvani_content zelvani_platform
  PRIVATE zelvani_resources)

zelvani_layer(zelvani_installer installer)
target_link_libraries(zelvani_installer PUBLIC zelvani_forms zelvani_platform PRIVATE zelvani_resources)

# The content pass phrase, joined at run time from the pieces the generator writes.
add_library(zelvani_passphrase STATIC ${ZELVANI_GENERATED}/ContentPassPhrase.cpp)
target_link_libraries(zelvani_passphrase PUBLIC zelvani_content)
