# Writes the content listing index.txt (one relative path a line, sorted) into the generated
# folder: the files of the authored content and of the generated content together. The game
# lists folders from it (engine::asset::list), since an Android package cannot list its assets.
#   cmake -DCONTENT=<dir> -DGENERATED=<dir> -P icerik_dizini.cmake
file(GLOB_RECURSE _authored RELATIVE ${CONTENT} ${CONTENT}/*)
file(GLOB_RECURSE _made RELATIVE ${GENERATED} ${GENERATED}/*)
list(FILTER _made EXCLUDE REGEX "(\\.stamp|\\.tmp|^index\\.txt)$")
set(_all ${_authored} ${_made})
list(REMOVE_DUPLICATES _all)
list(SORT _all)
list(JOIN _all "\n" _text)
file(WRITE ${GENERATED}/index.txt.tmp "${_text}\n")
file(RENAME ${GENERATED}/index.txt.tmp ${GENERATED}/index.txt)
