# libFuzzer targets for the text readers, built with -DPOFITO_FUZZ=ON and clang, e.g.
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -DPOFITO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build build-fuzz --target pofito_fuzz
#   build-fuzz/fuzz_script -max_total_time=900 build-fuzz/corpus/script tools/fuzz/seeds/script
# The whole build is instrumented for coverage and checked by AddressSanitizer and
# UndefinedBehaviorSanitizer; the targets link libFuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "POFITO_FUZZ needs clang (CXX=clang++): libFuzzer comes with it")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
add_custom_target(pofito_fuzz)
# The engine only: clang 14 cannot build some of the game's coroutines with coverage on.
foreach(target script anim settings texts)
  add_executable(fuzz_${target} ${CMAKE_SOURCE_DIR}/tools/fuzz/fuzz_${target}.cpp)
  target_link_libraries(fuzz_${target} PRIVATE pofito_engine)
  target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
  set_target_properties(fuzz_${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  add_dependencies(pofito_fuzz fuzz_${target})
endforeach()
