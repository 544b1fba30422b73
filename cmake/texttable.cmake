# zelvani_text_table_rules(TEXTGEN): the rules that run the text-table generator TEXTGEN (the
# native tool's target, or its path from the cross build): check and store the content texts
# as ${ZELVANI_GENERATED}/texts.rc and texts.table, and write the content pass phrase's pieces
# as ${ZELVANI_GENERATED}/ContentPassPhrase.cpp.
function(zelvani_text_table_rules textgen)
  add_custom_command(
    OUTPUT ${ZELVANI_GENERATED}/texts.rc ${ZELVANI_GENERATED}/texts.table
    COMMAND ${textgen} --texts ${CMAKE_SOURCE_DIR}/resources/texts --pass-file ${ZELVANI_PASS_FILE}
            --rc ${ZELVANI_GENERATED}/texts.rc --table ${ZELVANI_GENERATED}/texts.table
    DEPENDS ${textgen} ${ZELVANI_TEXT_SOURCES} ${ZELVANI_PASS_FILE}
    COMMENT "Checking and storing the content texts")
  add_custom_command(
    OUTPUT ${ZELVANI_GENERATED}/ContentPassPhrase.cpp
    COMMAND ${textgen} --pass-file ${ZELVANI_PASS_FILE} --passphrase-source ${ZELVANI_GENERATED}/ContentPassPhrase.cpp
    DEPENDS ${textgen} ${ZELVANI_PASS_FILE})
endfunction()
