# Run by CPack after it has installed the packages' files and before it packs them: every file
# and folder gets the time SOURCE_DATE_EPOCH and a mode from its kind alone, so the packages do
# not depend on when, or under which umask, they were built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  return()
endif()
execute_process(
  COMMAND sh -c "find . -type d -exec chmod 0755 {} + && find . -type f -perm /111 -exec chmod 0755 {} + && find . -type f ! -perm /111 -exec chmod 0644 {} + && find . -exec touch -h -d @$SOURCE_DATE_EPOCH {} +"
  WORKING_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY}
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "could not fix the staged files' times and modes")
endif()
