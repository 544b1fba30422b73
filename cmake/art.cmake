# The pictures of both programs. Every picture is an SVG source under resources/art (the
# catalogue chart and the highlight pictures are generated from the reader's catalogue table by
# artgen) and is rasterised here, at build time, into ${CMAKE_BINARY_DIR}/art: 24-bit BMPs and
# icons that the resource scripts in resources/art name. A picture that fails to render fails
# the build.

find_program(ZELVANI_RSVG rsvg-convert REQUIRED)
# ImageMagick proper, before any other program of the same name on the path.
find_program(ZELVANI_MAGICK NAMES convert HINTS /usr/bin REQUIRED)

set(ZELVANI_ART_DIR ${CMAKE_BINARY_DIR}/art)
set(ZELVANI_ART_WORK ${ZELVANI_ART_DIR}/work)
set(ZELVANI_ART_SOURCES ${CMAKE_SOURCE_DIR}/resources/art)
file(MAKE_DIRECTORY ${ZELVANI_ART_WORK})

if(CMAKE_CROSSCOMPILING)
  set(ZELVANI_ARTGEN ${ZELVANI_NATIVE_BUILD}/artgen)
  if(NOT EXISTS ${ZELVANI_ARTGEN})
    message(FATAL_ERROR "The Windows build needs the native artgen: build ${ZELVANI_NATIVE_BUILD} first (make windows does)")
  endif()
else()
  # The chart's geometry and drawing, shared by the tool and the tests that check the pictures.
  zelvani_layer(zelvani_artgen tools/artgen)
  target_link_libraries(zelvani_artgen PUBLIC zelvani_reader_layout zelvani_resources)
  add_executable(artgen tools/artgen/main.cpp)
  target_link_libraries(artgen PRIVATE zelvani_artgen)
  set(ZELVANI_ARTGEN artgen)
endif()

set(ZELVANI_READER_PICTURES)
set(ZELVANI_INSTALLER_PICTURES)

# zelvani_bitmap(LIST NAME SVG WIDTH HEIGHT): NAME.bmp, WIDTH × HEIGHT pixels, 24 bits, from SVG,
# and NAME.png with exactly the BMP's pixels (8-bit RGB, no ancillary chunks, so that the same
# source gives the same bytes), the compressed form the programs decode at load.
function(zelvani_bitmap list name svg width height)
  set(png ${ZELVANI_ART_WORK}/${name}.png)
  set(bmp ${ZELVANI_ART_DIR}/${name}.bmp)
  set(compressed ${ZELVANI_ART_DIR}/${name}.png)
  add_custom_command(
    OUTPUT ${bmp} ${compressed}
    COMMAND ${ZELVANI_RSVG} --width ${width} --height ${height} --output ${png} ${svg}
    COMMAND ${ZELVANI_MAGICK} ${png} -background white -flatten -type TrueColor BMP3:${bmp}
    COMMAND ${ZELVANI_MAGICK} ${bmp} -strip -define png:compression-level=9 -define png:compression-filter=5
            -define png:color-type=2 -define png:bit-depth=8 PNG24:${compressed}
    DEPENDS ${svg}
    COMMENT "Drawing ${name}.bmp and ${name}.png"
    VERBATIM)
  set(${list} ${${list}} ${bmp} ${compressed} PARENT_SCOPE)
endfunction()

# zelvani_icon(LIST NAME SVG SIZES...): NAME.ico with one image of each size, with transparency.
function(zelvani_icon list name svg)
  set(pngs)
  set(commands)
  foreach(size IN LISTS ARGN)
    set(png ${ZELVANI_ART_WORK}/${name}_${size}.png)
    list(APPEND pngs ${png})
    list(APPEND commands COMMAND ${ZELVANI_RSVG} --width ${size} --height ${size} --output ${png} ${svg})
  endforeach()
  set(ico ${ZELVANI_ART_DIR}/${name}.ico)
  add_custom_command(
    OUTPUT ${ico}
    ${commands}
    COMMAND ${ZELVANI_MAGICK} ${pngs} ${ico}
    DEPENDS ${svg}
    COMMENT "Drawing ${name}.ico"
    VERBATIM)
  set(${list} ${${list}} ${ico} PARENT_SCOPE)
endfunction()

# The catalogue chart and the seventeen highlight pictures, from the catalogue table.
set(highlight_svgs)
foreach(n RANGE 1 17)
  string(LENGTH "${n}" digits)
  if(digits EQUAL 1)
    set(n 0${n})
  endif()
  list(APPEND highlight_svgs ${ZELVANI_ART_WORK}/highlight_${n}.svg)
  zelvani_bitmap(ZELVANI_READER_PICTURES highlight_${n} ${ZELVANI_ART_WORK}/highlight_${n}.svg 87 29)
endforeach()
add_custom_command(
  OUTPUT ${ZELVANI_ART_WORK}/catalogue.svg ${highlight_svgs}
  COMMAND ${ZELVANI_ARTGEN} --backdrop ${ZELVANI_ART_SOURCES}/catalogue_backdrop.svg --out ${ZELVANI_ART_WORK}
  DEPENDS ${ZELVANI_ARTGEN} ${ZELVANI_ART_SOURCES}/catalogue_backdrop.svg
  COMMENT "Generating the catalogue chart from the catalogue table"
  VERBATIM)
zelvani_bitmap(ZELVANI_READER_PICTURES catalogue ${ZELVANI_ART_WORK}/catalogue.svg 1023 738)

# The reader's other pictures.
foreach(picture
    "launcher 1024 768" "ball 48 48" "page_caption 69 23" "pagebar_caption 69 23"
    "prev_entry 65 27" "next_entry 64 29" "close_page 63 28" "prev_page 65 27" "next_page 64 29"
    "strip_left 215 760" "strip_right 220 760")
  separate_arguments(picture)
  list(GET picture 0 name)
  list(GET picture 1 width)
  list(GET picture 2 height)
  zelvani_bitmap(ZELVANI_READER_PICTURES ${name} ${ZELVANI_ART_SOURCES}/${name}.svg ${width} ${height})
endforeach()
zelvani_icon(ZELVANI_READER_PICTURES marker ${ZELVANI_ART_SOURCES}/marker.svg 48)
zelvani_icon(ZELVANI_READER_PICTURES zelvani ${ZELVANI_ART_SOURCES}/zelvani.svg 16 32 48)

# The installer's pictures.
foreach(picture "setup_skin 499 390" "setup_panel 491 244" "setup_cover 97 33" "setup_finish 92 21")
  separate_arguments(picture)
  list(GET picture 0 name)
  list(GET picture 1 width)
  list(GET picture 2 height)
  zelvani_bitmap(ZELVANI_INSTALLER_PICTURES ${name} ${ZELVANI_ART_SOURCES}/${name}.svg ${width} ${height})
endforeach()
zelvani_icon(ZELVANI_INSTALLER_PICTURES setup ${ZELVANI_ART_SOURCES}/setup.svg 16 32 48)

add_custom_target(art ALL DEPENDS ${ZELVANI_READER_PICTURES} ${ZELVANI_INSTALLER_PICTURES})

# windres finds the pictures through the art folder; it cannot tell when they change.
set_source_files_properties(${ZELVANI_ART_SOURCES}/reader_pictures.rc PROPERTIES
  INCLUDE_DIRECTORIES ${ZELVANI_ART_DIR} OBJECT_DEPENDS "${ZELVANI_READER_PICTURES}")
set_source_files_properties(${ZELVANI_ART_SOURCES}/installer_pictures.rc PROPERTIES
  INCLUDE_DIRECTORIES ${ZELVANI_ART_DIR} OBJECT_DEPENDS "${ZELVANI_INSTALLER_PICTURES}")
foreach(program Zelvani ZelvaniSetup)
  if(TARGET ${program})
    add_dependencies(${program} art)
  endif()
endforeach()

if(TARGET win32_tests)
  add_dependencies(win32_tests art)
  target_compile_definitions(win32_tests PRIVATE ZELVANI_ART_DIR="Z:${ZELVANI_ART_DIR}")
endif()
if(TARGET native_tests)
  add_dependencies(native_tests art)
  target_link_libraries(native_tests PRIVATE zelvani_artgen)
  target_compile_definitions(native_tests PRIVATE ZELVANI_ART_DIR="${ZELVANI_ART_DIR}")
endif()
