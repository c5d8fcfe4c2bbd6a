# Build layout helpers.
#
# Every folder below src/ (but src/ui) that holds .cpp files becomes an OBJECT
# library named glim_<path with / as _>, e.g. src/model/movie -> glim_model_movie.
# glimcore is the one static library made of all of them.
#
# Every folder below tests/ holding a CMakeLists.txt calls glim_add_test() and
# becomes one test executable test_<path>, linked only against the layers it
# names, so a layer under construction elsewhere does not block it.

set(GLIM_CORE_LIBS "")

# The layers, lowest first, each as name:folder below src/. A layer is every
# object library at or below its folder that no deeper layer's folder holds
# (formats_swf is src/formats/swf without src/formats/swf/import). Tests and
# benchmarks name the layers they link.
set(GLIM_LAYERS
  base:base geom:geom model:model script:script
  formats_image:formats/image formats_swf:formats/swf formats_swf_import:formats/swf/import
  formats_sound:formats/sound formats_vector:formats/vector formats_svg:formats/svg
  formats_emf:formats/emf formats_wmf:formats/wmf formats_fun:formats/fun
  render:render export:export actions:actions effects:effects kinds:kinds
  document:document editor:editor)

# glim_layer_libs(<out> <layer>...): the object libraries of the named layers.
function(glim_layer_libs out)
  get_property(dirs GLOBAL PROPERTY GLIM_CORE_DIRS)
  set(folders "")
  foreach(entry IN LISTS GLIM_LAYERS)
    string(REPLACE ":" ";" pair ${entry})
    list(GET pair 1 folder)
    list(APPEND folders ${folder})
  endforeach()
  set(libs "")
  foreach(layer IN LISTS ARGN)
    set(mine "")
    foreach(entry IN LISTS GLIM_LAYERS)
      string(REPLACE ":" ";" pair ${entry})
      list(GET pair 0 name)
      if(name STREQUAL layer)
        list(GET pair 1 mine)
      endif()
    endforeach()
    if(mine STREQUAL "")
      message(FATAL_ERROR "unknown layer '${layer}' (layers: ${GLIM_LAYERS})")
    endif()
    foreach(d IN LISTS dirs)
      if(NOT (d STREQUAL mine OR d MATCHES "^${mine}/"))
        continue()
      endif()
      # The deepest layer folder holding d owns it.
      set(owner "")
      foreach(f IN LISTS folders)
        if(d STREQUAL f OR d MATCHES "^${f}/")
          string(LENGTH "${f}" fl)
          string(LENGTH "${owner}" ol)
          if(fl GREATER ol)
            set(owner ${f})
          endif()
        endif()
      endforeach()
      if(owner STREQUAL mine)
        string(REPLACE "/" "_" name ${d})
        list(APPEND libs glim_${name})
      endif()
    endforeach()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

function(glim_core_folders)
  file(GLOB_RECURSE all_cpp CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(dirs "")
  foreach(f IN LISTS all_cpp)
    get_filename_component(d ${f} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/src ${d})
    if(rel STREQUAL "" OR rel MATCHES "^ui(/|$)")
      continue()
    endif()
    list(APPEND dirs ${rel})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  list(SORT dirs)
  set(objs "")
  set(libs "")
  foreach(rel IN LISTS dirs)
    string(REPLACE "/" "_" name ${rel})
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${rel}/*.cpp)
    add_library(glim_${name} OBJECT ${srcs})
    target_link_libraries(glim_${name} PUBLIC glim_deps)
    list(APPEND objs $<TARGET_OBJECTS:glim_${name}>)
    list(APPEND libs glim_${name})
  endforeach()
  add_library(glimcore STATIC ${objs})
  target_link_libraries(glimcore PUBLIC glim_deps)
  set(GLIM_CORE_LIBS ${libs} PARENT_SCOPE)
  set_property(GLOBAL PROPERTY GLIM_CORE_DIRS ${dirs})
endfunction()

# The tests' own helpers shared by several test folders (the SWF reader and the
# shape decoder that check what the writer wrote).
function(glim_test_support)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*/*.cpp)
  add_library(glim_test_support STATIC ${srcs})
  target_include_directories(glim_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(glim_test_support PUBLIC glim_deps)
endfunction()

# glim_add_test(DEPS base model formats_fun ... [QT] [LABELS label ...])
# Called from tests/<path>/CMakeLists.txt; builds test_<path> from the .cpp
# files of that folder.
function(glim_add_test)
  cmake_parse_arguments(T "QT" "" "DEPS;LABELS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
  # Folders the test programs point the program at (see tests/support/test_main.cpp).
  target_compile_definitions(test_${name} PRIVATE
    GLIM_TEST_ENV_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
    GLIM_TEST_ENV_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    GLIM_TEST_ENV_HOME="${CMAKE_BINARY_DIR}/testhome"
    GLIM_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(T_QT)
    target_link_libraries(test_${name} PRIVATE glimui)
    set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  else()
    glim_layer_libs(libs ${T_DEPS})
    target_link_libraries(test_${name} PRIVATE ${libs} glim_deps)
  endif()
  target_link_libraries(test_${name} PRIVATE glim_test_support GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set(props "")
  if(T_QT)
    # Qt and fontconfig keep caches for the life of the process.
    list(APPEND props ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
  if(T_LABELS)
    string(REPLACE ";" "\\;" labels "${T_LABELS}")
    list(APPEND props LABELS "${labels}")
  endif()
  if(props)
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}/" PROPERTIES ${props})
  else()
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}/")
  endif()
endfunction()

function(glim_test_folders)
  glim_test_support()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(d ${l} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
    string(REPLACE "/" "_" bin ${rel})
    add_subdirectory(${d} ${CMAKE_BINARY_DIR}/tests/${bin})
  endforeach()
endfunction()

# glim_add_bench(DEPS <layers>) from bench/<name>/CMakeLists.txt: bench_<name>.
function(glim_add_bench)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/bench ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${srcs})
  glim_layer_libs(libs ${B_DEPS})
  target_link_libraries(bench_${name} PRIVATE ${libs} glim_deps benchmark::benchmark)
endfunction()

function(glim_bench_folders)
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
function(glim_add_fuzz name source)
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/${source})
  target_compile_definitions(fuzz_${name} PRIVATE GLIM_FUZZER_BUILD ${ARGN})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  # Whole archive: the document's record tags register from objects nothing else refers to.
  target_link_libraries(fuzz_${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,glimcore>")
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endfunction()

function(glim_fuzz_targets)
  glim_add_fuzz(script tests/script/fuzz_frontend.cpp)
  glim_add_fuzz(document tests/document/fuzz_document.cpp)
  glim_add_fuzz(svg tests/formats/svg/fuzz_svg.cpp)
  glim_add_fuzz(emf tests/formats/emf/fuzz_emf.cpp)
  glim_add_fuzz(wmf tests/formats/wmf/fuzz_wmf.cpp)
  glim_add_fuzz(swfimport tests/formats/swf/import/fuzz_swf_import.cpp)
  foreach(kind Jpeg Png Gif Bmp Targa)
    string(TOLOWER ${kind} name)
    glim_add_fuzz(${name} tests/formats/image/fuzz_pictures.cpp GLIM_FUZZ_KIND=${kind})
  endforeach()
  foreach(kind Wav Mp3)
    string(TOLOWER ${kind} name)
    glim_add_fuzz(${name} tests/formats/sound/fuzz_sounds.cpp GLIM_FUZZ_KIND=${kind})
  endforeach()
endfunction()
