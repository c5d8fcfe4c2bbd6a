# Writes the ids of the command rows as lines of the id enum: "    ID_FILE_NEW = 57600," for each
# COMMAND(ID_FILE_NEW, 57600, ...) row of ROWS, in the rows' order, to OUT. OUT is rewritten only
# when the ids change, so that a row's label, keys, tip or prompt rebuilds the command table alone
# and not every file that names an id.
#   cmake -DROWS=<command_rows.inc> -DOUT=<generated file> -P command_row_ids.cmake
if(NOT ROWS OR NOT OUT)
  message(FATAL_ERROR "command_row_ids.cmake: -DROWS=<rows file> -DOUT=<generated file>")
endif()
file(STRINGS "${ROWS}" lines REGEX "^COMMAND\\(")
set(text "// Generated from src/editor/table/command_rows.inc by cmake/command_row_ids.cmake: the rows' ids.\n")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^COMMAND\\(([A-Za-z_][A-Za-z0-9_]*), *([^,)]+)[,)]")
    message(FATAL_ERROR "command_row_ids.cmake: a row without its name and number: ${line}")
  endif()
  string(STRIP "${CMAKE_MATCH_2}" number)
  string(APPEND text "    ${CMAKE_MATCH_1} = ${number},\n")
endforeach()
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
