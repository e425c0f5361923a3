# Content generated at build time: sound effects, music and voice clips, made by our own host
# tools into ${POFITO_GENERATED_DIR} as Ogg Vorbis. Every command names its outputs and inputs,
# so an unchanged source regenerates nothing; the independent commands run in parallel.
#
# With the tests on, each clip is also written as the WAV it was before compression, under
# ${POFITO_SOUND_WAV_DIR} (never installed), for the tests to compare the two.

set(POFITO_SOUND_MANIFEST ${POFITO_CONTENT_DIR}/sound_manifest.txt)
set(POFITO_SOUND_WAV_DIR "")
if(POFITO_TESTS)
  set(POFITO_SOUND_WAV_DIR ${CMAKE_BINARY_DIR}/sound_wav)
endif()

# The tools run on the build machine. A cross build (Android, the browser) points
# POFITO_HOST_TOOLS_DIR at a desktop build folder that holds them, since target binaries cannot
# run here.
if(CMAKE_CROSSCOMPILING)
  set(POFITO_HOST_TOOLS_DIR "" CACHE PATH "folder with pofito_sfx, pofito_music, pofito_voice built for the host")
  set(_sfx_tool ${POFITO_HOST_TOOLS_DIR}/pofito_sfx)
  set(_music_tool ${POFITO_HOST_TOOLS_DIR}/pofito_music)
  set(_voice_tool ${POFITO_HOST_TOOLS_DIR}/pofito_voice)
else()
  # What the tools write with: libvorbisenc for Ogg Vorbis, libebur128 for the loudness.
  # Build-time only: the game reads the files with libvorbisfile and never links these.
  pkg_check_modules(SOUND_TOOLS REQUIRED IMPORTED_TARGET vorbisenc vorbisfile vorbis ogg libebur128)
  add_library(pofito_sound_tools STATIC ${CMAKE_SOURCE_DIR}/tools/sfx/OggYaz.cpp ${CMAKE_SOURCE_DIR}/tools/sfx/Yukseklik.cpp)
  target_compile_options(pofito_sound_tools PRIVATE ${POFITO_WARNINGS} -O2)
  target_link_libraries(pofito_sound_tools PUBLIC PkgConfig::SOUND_TOOLS)
  foreach(_tool sfx music voice)
    set(_src_sfx tools/sfx/efektler.cpp)
    set(_src_music tools/music/sarki.cpp)
    set(_src_voice tools/voice/seslendir.cpp)
    add_executable(pofito_${_tool} ${CMAKE_SOURCE_DIR}/${_src_${_tool}})
    # generation should be quick even in a Debug build of the game
    target_compile_options(pofito_${_tool} PRIVATE ${POFITO_WARNINGS} -O2)
    target_link_libraries(pofito_${_tool} PRIVATE pofito_sound_tools)
    set_target_properties(pofito_${_tool} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  endforeach()
  find_package(Threads REQUIRED)
  target_link_libraries(pofito_voice PRIVATE Threads::Threads)
  set(_sfx_tool $<TARGET_FILE:pofito_sfx>)
  set(_music_tool $<TARGET_FILE:pofito_music>)
  set(_voice_tool $<TARGET_FILE:pofito_voice>)
endif()

# The reference WAV of a generated clip, when the tests want them.
function(_pofito_reference_wav out_var clip)
  set(${out_var} "" PARENT_SCOPE)
  if(POFITO_SOUND_WAV_DIR)
    string(REGEX REPLACE "[.]ogg$" ".wav" _wav "${clip}")
    set(${out_var} ${POFITO_SOUND_WAV_DIR}/${_wav} PARENT_SCOPE)
  endif()
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${POFITO_SOUND_MANIFEST})
file(STRINGS ${POFITO_SOUND_MANIFEST} _clips REGEX "^(sfx|music)/")
set(_sfx_outputs ${POFITO_GENERATED_DIR}/sfx/manifest.txt)
set(_music_outputs)
foreach(_line IN LISTS _clips)
  string(REGEX MATCH "^[^ \t]+" _path "${_line}")
  _pofito_reference_wav(_wav ${_path})
  if(_path MATCHES "^sfx/")
    list(APPEND _sfx_outputs ${POFITO_GENERATED_DIR}/${_path} ${_wav})
  else()
    list(APPEND _music_outputs ${POFITO_GENERATED_DIR}/${_path})
  endif()
endforeach()
set(_sfx_wav_dir)
if(POFITO_SOUND_WAV_DIR)
  set(_sfx_wav_dir ${POFITO_SOUND_WAV_DIR}/sfx)
endif()

# --- sound effects: one run makes them all (a second or two) ---
add_custom_command(
  OUTPUT ${_sfx_outputs}
  COMMAND ${_sfx_tool} ${POFITO_GENERATED_DIR}/sfx ${POFITO_SOUND_MANIFEST} ${_sfx_wav_dir}
  DEPENDS ${_sfx_tool} ${POFITO_SOUND_MANIFEST}
  COMMENT "Synthesising sound effects"
  VERBATIM)

# --- music: one command per song, so they render side by side ---
set(_music_done)
foreach(_out IN LISTS _music_outputs)
  get_filename_component(_song ${_out} NAME_WE)
  set(_score ${CMAKE_SOURCE_DIR}/tools/music/${_song}.sarki)
  _pofito_reference_wav(_wav music/${_song}.ogg)
  add_custom_command(
    OUTPUT ${_out} ${_wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${POFITO_GENERATED_DIR}/music
    COMMAND ${_music_tool} ${_score} ${_out} ${_wav}
    DEPENDS ${_music_tool} ${_score}
    COMMENT "Rendering music ${_song}"
    VERBATIM)
  list(APPEND _music_done ${_out} ${_wav})
endforeach()

# --- voice: every texts file, every key a clip; a changed file re-voices only that file ---
# espeak-ng speaks, sox gives its samples to the tool with the voice's fixed tone and room.
file(GLOB _texts CONFIGURE_DEPENDS ${POFITO_CONTENT_DIR}/texts/*.tsv)
find_program(POFITO_ESPEAK espeak-ng)
find_program(POFITO_SOX sox)
set(_voice_done)
set(_pronunciations ${CMAKE_SOURCE_DIR}/tools/voice/soylenis.tsv)
set(_voice_args --espeak ${POFITO_ESPEAK} --sox ${POFITO_SOX} --soylenis ${_pronunciations})
if(POFITO_SOUND_WAV_DIR)
  list(APPEND _voice_args --wav ${POFITO_SOUND_WAV_DIR}/voice)
endif()
if(NOT POFITO_ESPEAK OR NOT POFITO_SOX)
  message(WARNING "espeak-ng or sox not found: no voice clips will be made (the narrator stays silent)")
else()
  foreach(_tsv IN LISTS _texts)
    get_filename_component(_name ${_tsv} NAME_WE)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_tsv})
    file(STRINGS ${_tsv} _lines REGEX "^[^#\t][^\t]*\t" ENCODING UTF-8)
    set(_stamp ${POFITO_GENERATED_DIR}/voice/${_name}.stamp)
    set(_outs ${_stamp})
    foreach(_line IN LISTS _lines)
      if(_line MATCHES "^([^\t]+)\t")
        list(APPEND _outs ${POFITO_GENERATED_DIR}/voice/${CMAKE_MATCH_1}.ogg)
        _pofito_reference_wav(_wav voice/${CMAKE_MATCH_1}.ogg)
        list(APPEND _outs ${_wav})
      endif()
    endforeach()
    add_custom_command(
      OUTPUT ${_outs}
      COMMAND ${_voice_tool} ${_voice_args} ${_tsv} ${POFITO_GENERATED_DIR}/voice ${_stamp}
      DEPENDS ${_voice_tool} ${_tsv} ${_pronunciations}
      COMMENT "Voicing texts/${_name}.tsv"
      VERBATIM)
    list(APPEND _voice_done ${_outs})
  endforeach()
endif()

# --- three sentences in the voice before and after, to listen to: build/voice_samples/ ---
if(POFITO_ESPEAK AND POFITO_SOX)
  add_custom_target(pofito_voice_samples
    COMMAND ${_voice_tool} --espeak ${POFITO_ESPEAK} --sox ${POFITO_SOX} --soylenis ${_pronunciations}
            --ornekler ${CMAKE_BINARY_DIR}/voice_samples
    COMMENT "Voicing the before-and-after samples into ${CMAKE_BINARY_DIR}/voice_samples"
    VERBATIM)
  if(TARGET pofito_voice)
    add_dependencies(pofito_voice_samples pofito_voice)
  endif()
endif()

add_custom_target(pofito_content ALL DEPENDS ${_sfx_outputs} ${_music_done} ${_voice_done})

# The listing of every content file (authored and generated), rewritten on every build.
add_custom_target(pofito_content_index ALL
  COMMAND ${CMAKE_COMMAND} -DCONTENT=${POFITO_CONTENT_DIR} -DGENERATED=${POFITO_GENERATED_DIR}
          -P ${CMAKE_SOURCE_DIR}/tools/icerik_dizini.cmake
  COMMENT "Listing the content"
  VERBATIM)
add_dependencies(pofito_content_index pofito_content)
add_dependencies(pofito pofito_content)

# Other content generators (pictures, film) may plug in beside these with their own file.
file(GLOB _more_content ${CMAKE_SOURCE_DIR}/tools/*/content.cmake)
foreach(_f IN LISTS _more_content)
  include(${_f})
endforeach()
