# One place that gives every target of ours the same language level, warnings and sanitizers.
function(glumo_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual)
  if(GLUMO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(GLUMO_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A test executable registered with CTest; LABELS lets scripts pick groups (for example "window"),
# PROPERTIES adds CTest properties of its own (a resource lock, an environment).
function(glumo_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;PROPERTIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  glumo_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(GLUMO_PRECOMPILE)
    # SDL's flags define _REENTRANT in the tests that link it; every test defines it, so one
    # precompiled header fits all of them.
    target_compile_definitions(${name} PRIVATE _REENTRANT)
    target_precompile_headers(${name} REUSE_FROM glumo_test_headers)
  endif()
  # A hung test fails after two minutes instead of stalling the whole run. An empty LABELS would
  # swallow the next word as its value, so the label goes in only when there is one.
  set(properties TIMEOUT 120)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties} ${ARG_PROPERTIES})
endfunction()

# The headers nearly every file of a big library reads, parsed once for the whole library.
function(glumo_precompile_common target)
  if(GLUMO_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE <functional> <memory> <string> <string_view> <vector>
      <glm/glm.hpp>)
  endif()
endfunction()
