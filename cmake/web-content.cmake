# Gathers what the browser's content pack holds into one staging folder: the authored content
# and the generated sounds, music and voices with the listing. Left out: the films (files of
# their own beside the pack, fetched when one plays: cmake/web-site.cmake), the art tools'
# scripts and notes, the generators' stamps.
#   cmake -DCONTENT=<dir> -DGENERATED=<dir> -DSTAGING=<dir> -P web-content.cmake
cmake_minimum_required(VERSION 3.25)
set(_skip "(\\.py|\\.md|\\.stamp|\\.tmp|\\.webm|/manifest\\.txt)$")
foreach(_root IN ITEMS ${CONTENT} ${GENERATED})
  file(GLOB_RECURSE _files RELATIVE ${_root} ${_root}/*)
  list(FILTER _files EXCLUDE REGEX "${_skip}")
  foreach(_f IN LISTS _files)
    list(APPEND _wanted ${_f})
    get_filename_component(_dir ${STAGING}/${_f} DIRECTORY)
    # Copies only what changed (file(COPY) keeps times and skips files that are up to date).
    file(COPY ${_root}/${_f} DESTINATION ${_dir})
  endforeach()
endforeach()
# What is no longer in the content leaves the pack too.
file(GLOB_RECURSE _staged RELATIVE ${STAGING} ${STAGING}/*)
foreach(_f IN LISTS _staged)
  if(NOT _f IN_LIST _wanted)
    file(REMOVE ${STAGING}/${_f})
  endif()
endforeach()
