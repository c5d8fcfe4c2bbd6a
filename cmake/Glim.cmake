# Build layout helpers.
#
# Each layer of src (scripts/layers.conf gives their order) is one STATIC library,
# glim_<name>, made of every .cpp below its folder that no deeper layer's folder holds
# (formats_swf is src/formats/swf without src/formats/swf/import). A layer links the
# layers it uses, all below it, and the outside libraries it calls itself; every link
# is PUBLIC, so naming a layer brings everything under it. glimcore is the whole core.
#
# Every folder below tests/ holding a CMakeLists.txt calls glim_add_test() and
# becomes one test executable test_<path>, linked against the layers it names.

# Files per unity batch, for the core layers and the Qt-free test programs. Larger batches read
# the shared headers fewer times; file-local names are unique within a layer and a test folder, so
# any two of its files may share a batch.
set(GLIM_UNITY_BATCH 32)
# The same for the Qt shell and its test programs: beyond sixteen files a batch of theirs takes
# more memory and no less time.
set(GLIM_UNITY_BATCH_QT 16)

# glim_layer(<name> DIR <folder below src> [DEPS <lower layer>...] [LIBS <outside library>...])
function(glim_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS;LIBS" ${ARGN})
  if(NOT L_DIR OR L_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "glim_layer(${name}): DIR <folder> [DEPS ...] [LIBS ...]")
  endif()
  set(root ${CMAKE_SOURCE_DIR}/src)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${root}/${L_DIR}/*.cpp)
  # A folder nested in another layer's folder belongs to the deeper layer, whichever of the
  # two is declared first.
  get_property(known GLOBAL PROPERTY GLIM_LAYER_DIRS)
  foreach(entry IN LISTS known)
    string(REPLACE "=" ";" pair ${entry})
    list(GET pair 0 other)
    list(GET pair 1 dir)
    if(dir STREQUAL L_DIR)
      message(FATAL_ERROR "glim_layer(${name}): ${L_DIR} is already layer ${other}")
    endif()
    glim_under(deeper ${dir} ${L_DIR})
    glim_under(shallower ${L_DIR} ${dir})
    if(deeper)
      glim_drop_under(srcs ${root}/${dir})
    elseif(shallower AND TARGET glim_${other})
      get_target_property(theirs glim_${other} SOURCES)
      glim_drop_under(theirs ${root}/${L_DIR})
      set_property(TARGET glim_${other} PROPERTY SOURCES ${theirs})
    endif()
  endforeach()
  set(deps "")
  foreach(d IN LISTS L_DEPS)
    list(APPEND deps glim_${d})
  endforeach()
  if(srcs)
    add_library(glim_${name} STATIC ${srcs})
    target_link_libraries(glim_${name} PUBLIC glim_common ${deps} ${L_LIBS})
    glim_reuse_pch(glim_${name} glim_pch_core)
    # Compiled several files at a time, as the tests are: most of a file's compile time goes to
    # reading the same headers as its neighbours.
    set_target_properties(glim_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GLIM_UNITY_BATCH})
  else()
    # A layer whose folder holds no code yet still carries its links.
    add_library(glim_${name} INTERFACE)
    target_link_libraries(glim_${name} INTERFACE glim_common ${deps} ${L_LIBS})
  endif()
  set_property(GLOBAL APPEND PROPERTY GLIM_LAYER_DIRS "${name}=${L_DIR}")
endfunction()

# glim_under(<out> <path> <folder>): whether <path> lies strictly below <folder>.
function(glim_under out path folder)
  string(LENGTH "${folder}/" n)
  string(SUBSTRING "${path}" 0 ${n} head)
  if(head STREQUAL "${folder}/")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# glim_drop_under(<list variable> <folder>): removes the files below <folder> from the list.
function(glim_drop_under var folder)
  set(kept "")
  foreach(f IN LISTS ${var})
    glim_under(below ${f} ${folder})
    if(NOT below)
      list(APPEND kept ${f})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# glim_link_layers(<target> <PRIVATE|PUBLIC|INTERFACE> <layer>...)
function(glim_link_layers target scope)
  set(libs "")
  foreach(layer IN LISTS ARGN)
    if(NOT TARGET glim_${layer})
      message(FATAL_ERROR "${target}: unknown layer '${layer}'")
    endif()
    list(APPEND libs glim_${layer})
  endforeach()
  target_link_libraries(${target} ${scope} ${libs})
endfunction()

# The tests' own helpers shared by several test folders (the SWF reader and the
# shape decoder that check what the writer wrote). They know no layer of src.
function(glim_test_support)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*/*.cpp)
  add_library(glim_test_support STATIC ${srcs})
  target_include_directories(glim_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(glim_test_support PUBLIC glim_common ZLIB::ZLIB)
endfunction()

# The main window's controller as the tests and the benchmarks drive it (tests/support/
# editor_session): the one file that includes the controller's header for them, so that a test
# or a benchmark linking it depends only on the narrow editor context.
function(glim_editor_session)
  if(TARGET glim_editor_session)
    return()
  endif()
  add_library(glim_editor_session STATIC ${CMAKE_SOURCE_DIR}/tests/support/editor_session.cpp)
  target_include_directories(glim_editor_session PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(glim_editor_session PUBLIC glim_editor)
endfunction()

# The program's data folder of the build tree (cmake/program_data.cmake.in): the program and the
# test programs find it next to or above themselves.
set(GLIM_PROGRAM_DATA ${CMAKE_BINARY_DIR}/data)

# glim_data_tool(<target> [FILES <path>...] [FOLDERS <path>...]): a target that writes generated
# data, and the files and folders, relative to the data folder, that it writes (no entry of the
# source data has such a name). glim_data depends on it, and it on the data folder being made.
function(glim_data_tool target)
  cmake_parse_arguments(D "" "" "FILES;FOLDERS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY GLIM_DATA_TOOLS ${target})
  set_property(GLOBAL APPEND PROPERTY GLIM_GENERATED_FILES ${D_FILES})
  set_property(GLOBAL APPEND PROPERTY GLIM_GENERATED_FOLDERS ${D_FOLDERS})
endfunction()

# glim_program_data(): makes the build tree's data folder now, and target program_data, which
# brings it up to date on every build (a file added to or taken out of the source data, a player
# installed after configuring); target glim_data stands for all the program reads at run time
# (that folder and every generated file), so that building the program builds its data too.
function(glim_program_data)
  get_property(files GLOBAL PROPERTY GLIM_GENERATED_FILES)
  get_property(folders GLOBAL PROPERTY GLIM_GENERATED_FOLDERS)
  set(GLIM_GENERATED_DATA ${files} ${folders})
  set(script ${CMAKE_BINARY_DIR}/program_data.cmake)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/program_data.cmake.in ${script} @ONLY)
  include(${script})
  add_custom_target(program_data COMMAND ${CMAKE_COMMAND} -P ${script} VERBATIM)
  get_property(tools GLOBAL PROPERTY GLIM_DATA_TOOLS)
  add_custom_target(glim_data ALL)
  add_dependencies(glim_data program_data ${tools})
  foreach(tool IN LISTS tools)
    add_dependencies(${tool} program_data)
  endforeach()
endfunction()

# glim_moc_wrapper(<out>): writes the moc the Qt targets run (cmake/moc.sh.in, moc with this
# tree's include folders only) and puts its path in <out>; empty (CMake's own moc search) when
# Qt does not say where its moc is.
function(glim_moc_wrapper out)
  get_target_property(GLIM_QT_MOC Qt6::moc IMPORTED_LOCATION)
  if(NOT GLIM_QT_MOC)
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.sh.in ${CMAKE_BINARY_DIR}/moc.sh @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(${out} ${CMAKE_BINARY_DIR}/moc.sh PARENT_SCOPE)
endfunction()

# glim_add_test(LINK <layer>... | QT [LABELS label ...] [SHARDS n])
# Called from tests/<path>/CMakeLists.txt; builds test_<path> from the .cpp
# files of that folder, linked against the layers it names (QT: the Qt shell and
# everything under it). The program is one ctest test, or n tests each running a
# share of its cases (GoogleTest's sharding) for a long one: starting a sanitized
# program costs more than most single cases, so cases do not get a process each.
function(glim_add_test)
  cmake_parse_arguments(T "QT" "SHARDS" "LINK;LABELS" ${ARGN})
  if(T_UNPARSED_ARGUMENTS OR (NOT T_QT AND NOT T_LINK))
    message(FATAL_ERROR "glim_add_test: LINK <layer>... or QT, then [LABELS ...] [SHARDS n]")
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  glim_test_definitions(test_${name})
  glim_test_sanitizers(test_${name})
  if(T_QT)
    target_link_libraries(test_${name} PRIVATE glimui)
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON AUTOMOC_EXECUTABLE ${GLIM_MOC}
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GLIM_UNITY_BATCH_QT})
  else()
    glim_link_layers(test_${name} PRIVATE ${T_LINK})
    # Qt adds its own flags, so only the Qt-free programs share the tests' header.
    glim_reuse_pch(test_${name} glim_pch_tests)
    # Compiled several files at a time: most of a test file's time goes to reading the same
    # headers and instantiating the same GoogleTest templates as its neighbours.
    set_target_properties(test_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GLIM_UNITY_BATCH})
  endif()
  if(T_QT AND GLIM_PCH)
    # Qt's and GoogleTest's headers are read once for the program, not once per batch.
    target_precompile_headers(test_${name} PRIVATE ${GLIM_PCH_STD} ${GLIM_PCH_QT}
      <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_link_libraries(test_${name} PRIVATE glim_test_support GTest::gtest GTest::gmock)
  # The tests read the program's data where the program does, generated files included.
  add_dependencies(test_${name} glim_data)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # Only failing cases are printed in full.
  set(env "GTEST_BRIEF=1")
  if(T_QT)
    # Qt and fontconfig keep caches for the life of the process.
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  if(NOT T_SHARDS)
    set(T_SHARDS 1)
  endif()
  math(EXPR last "${T_SHARDS} - 1")
  foreach(i RANGE ${last})
    set(test ${name})
    set(test_env ${env})
    if(T_SHARDS GREATER 1)
      math(EXPR n "${i} + 1")
      set(test ${name}/${n}of${T_SHARDS})
      list(APPEND test_env "GTEST_TOTAL_SHARDS=${T_SHARDS}" "GTEST_SHARD_INDEX=${i}")
    endif()
    add_test(NAME ${test} COMMAND test_${name})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${test_env}")
    if(T_LABELS)
      set_tests_properties(${test} PROPERTIES LABELS "${T_LABELS}")
    endif()
  endforeach()
endfunction()

# The test programs' own code is checked by AddressSanitizer alone, and without its checks of
# locals used after their scope has closed. The undefined-behaviour and scope checks stay on the
# program's code the tests call; on the test files, where GoogleTest's templates and their many
# temporaries dominate, the first cost nearly as much compile time as all the rest and the second
# a sixth of it. The header precompiled for the tests is compiled with the same flags as the files
# that use it.
function(glim_test_sanitizers target)
  if(GLIM_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined -fno-sanitize-address-use-after-scope)
  endif()
endfunction()

# The definitions every test program is compiled with: the folders it points the program at
# (see tests/support/test_main.cpp).
function(glim_test_definitions target)
  target_compile_definitions(${target} PRIVATE
    GLIM_TEST_ENV_DATA_DIR="${GLIM_PROGRAM_DATA}"
    GLIM_TEST_ENV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    GLIM_TEST_ENV_HOME="${CMAKE_BINARY_DIR}/testhome"
    GLIM_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GLIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# Precompiled headers. The standard library headers most files include (and, for the tests,
# GoogleTest) are compiled once, into a header of a small object library, and reused by every
# target compiled with the same flags: most of a test file's compile time was spent reading
# GoogleTest. Project headers stay out, so that editing one never rebuilds everything.
# The Qt headers most files of the Qt shell and its tests include.
set(GLIM_PCH_QT <QApplication> <QComboBox> <QDialog> <QDialogButtonBox> <QHBoxLayout> <QLabel>
  <QLineEdit> <QPainter> <QPushButton> <QVBoxLayout> <QWidget>)
set(GLIM_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstring> <filesystem> <functional>
  <map> <memory> <optional> <set> <string> <string_view> <unordered_map> <utility> <vector>)

function(glim_pch_targets)
  set(stub ${CMAKE_BINARY_DIR}/pch/stub.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// Compiled only to make the precompiled headers.\n")
  endif()
  add_library(glim_pch_core OBJECT ${stub})
  target_link_libraries(glim_pch_core PRIVATE glim_common)
  target_precompile_headers(glim_pch_core PRIVATE ${GLIM_PCH_STD})
endfunction()

function(glim_pch_tests_target)
  add_library(glim_pch_tests OBJECT ${CMAKE_BINARY_DIR}/pch/stub.cpp)
  target_link_libraries(glim_pch_tests PRIVATE glim_common GTest::gtest GTest::gmock)
  target_include_directories(glim_pch_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  glim_test_definitions(glim_pch_tests)
  glim_test_sanitizers(glim_pch_tests)
  target_precompile_headers(glim_pch_tests PRIVATE ${GLIM_PCH_STD} <gtest/gtest.h> <gmock/gmock.h>)
endfunction()

# glim_reuse_pch(<target> <pch target>)
function(glim_reuse_pch target pch)
  if(GLIM_PCH)
    target_precompile_headers(${target} REUSE_FROM ${pch})
  endif()
endfunction()

function(glim_test_folders)
  if(GLIM_PCH)
    glim_pch_tests_target()
  endif()
  glim_test_support()
  glim_editor_session()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(d ${l} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
    string(REPLACE "/" "_" bin ${rel})
    add_subdirectory(${d} ${CMAKE_BINARY_DIR}/tests/${bin})
  endforeach()
endfunction()

# glim_add_bench(LINK <layer>...) from bench/<name>/CMakeLists.txt: bench_<name>.
function(glim_add_bench)
  cmake_parse_arguments(B "" "" "LINK" ${ARGN})
  if(B_UNPARSED_ARGUMENTS OR NOT B_LINK)
    message(FATAL_ERROR "glim_add_bench: LINK <layer>...")
  endif()
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/bench ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${srcs})
  glim_link_layers(bench_${name} PRIVATE ${B_LINK})
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark)
  # A benchmark reads what the program reads (the components document on every open), so it
  # builds the program's data as the program does.
  add_dependencies(bench_${name} glim_data)
endfunction()

function(glim_bench_folders)
  glim_editor_session()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*/CMakeLists.txt)
  foreach(l IN LISTS lists)
    get_filename_component(d ${l} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/bench ${d})
    string(REPLACE "/" "_" bin ${rel})
    add_subdirectory(${d} ${CMAKE_BINARY_DIR}/bench/${bin})
  endforeach()
endfunction()

# The libFuzzer programs: fuzz_<name> from an entry file of the tests (built with
# GLIM_FUZZER_BUILD, so its smoke test is left out) and the core. An entry file that holds
# several targets picks one with a definition. Their seed corpora are named in scripts/fuzz.
# glim_fuzz_targets() lists every target through <call>, which takes the name, the entry file
# and the entry's own definitions.
macro(glim_fuzz_targets_with call)
  cmake_language(CALL ${call} script tests/script/fuzz_frontend.cpp)
  cmake_language(CALL ${call} document tests/document/fuzz_document.cpp)
  cmake_language(CALL ${call} svg tests/formats/svg/fuzz_svg.cpp)
  cmake_language(CALL ${call} emf tests/formats/emf/fuzz_emf.cpp)
  cmake_language(CALL ${call} wmf tests/formats/wmf/fuzz_wmf.cpp)
  cmake_language(CALL ${call} dxf tests/formats/dxf/fuzz_dxf.cpp)
  cmake_language(CALL ${call} eps tests/formats/eps/fuzz_eps.cpp)
  cmake_language(CALL ${call} swfimport tests/formats/swf/import/fuzz_swf_import.cpp)
  cmake_language(CALL ${call} swfmovie tests/document/swf_import/fuzz_swf_movie_import.cpp)
  cmake_language(CALL ${call} dxfimport tests/document/fuzz_drawing_import.cpp GLIM_FUZZ_KIND=Dxf)
  cmake_language(CALL ${call} epsimport tests/document/fuzz_drawing_import.cpp GLIM_FUZZ_KIND=Eps)
  foreach(kind Jpeg Png Gif Bmp Tiff Pcx Targa)
    string(TOLOWER ${kind} fuzz_name)
    cmake_language(CALL ${call} ${fuzz_name} tests/formats/image/fuzz_pictures.cpp GLIM_FUZZ_KIND=${kind})
  endforeach()
  foreach(kind Wav Mp3)
    string(TOLOWER ${kind} fuzz_name)
    cmake_language(CALL ${call} ${fuzz_name} tests/formats/sound/fuzz_sounds.cpp GLIM_FUZZ_KIND=${kind})
  endforeach()
endmacro()

# What an entry file is compiled with in a fuzz program: the entry's own definitions and the
# folders it finds its data in. The test build compiles every entry with the same, so that an
# entry the fuzz build could not compile fails the tests' build too.
function(glim_fuzz_entry_setup target)
  target_compile_definitions(${target} PRIVATE GLIM_FUZZER_BUILD GLIM_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GLIM_PROGRAM_DATA_DIR="${GLIM_PROGRAM_DATA}" ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endfunction()

function(glim_add_fuzz name source)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/${source})
  glim_fuzz_entry_setup(fuzz_${name} ${ARGN})
  target_link_libraries(fuzz_${name} PRIVATE glimcore)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_${name} glim_data)
endfunction()

function(glim_fuzz_targets)
  glim_fuzz_targets_with(glim_add_fuzz)
endfunction()

# In the test build: each fuzz program's entry compiled as that program compiles it (not linked:
# libFuzzer's main needs clang).
function(glim_add_fuzz_entry_check name source)
  add_library(fuzz_entry_${name} OBJECT ${CMAKE_SOURCE_DIR}/${source})
  glim_fuzz_entry_setup(fuzz_entry_${name} ${ARGN})
  target_link_libraries(fuzz_entry_${name} PRIVATE glimcore)
  glim_reuse_pch(fuzz_entry_${name} glim_pch_core)
endfunction()

function(glim_fuzz_entry_checks)
  glim_fuzz_targets_with(glim_add_fuzz_entry_check)
endfunction()
