# A player's build (the one that is installed and packaged) compiles in no folder of the build
# machine: the program finds its content relative to itself, and the sources and the build folder
# are mapped away in debug data and __FILE__, so two builds of one commit in different folders
# give the same bytes. A developer's build (tests on) keeps its build-tree paths, so the game, the
# tests and the tools run where they were built.
if(POFITO_TESTS)
  set(POFITO_BUILD_TREE_PATHS ON)
else()
  option(POFITO_BUILD_TREE_PATHS "Let the program read content from this build tree and its sources" OFF)
endif()

if(NOT POFITO_BUILD_TREE_PATHS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # The build folder's map comes last: the compiler tries the last map first, so a build folder
  # inside the sources is mapped as a whole.
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
endif()
