# cmake -DSITE=<site folder> -DTEMPLATE=<web/pofito-sw.js.in> -P web-worker.cmake
# Writes SITE/pofito-sw.js: the template with every file of the site and a name for the build
# made from their contents, so that any change to any file makes a new cache.
file(GLOB_RECURSE _files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM _files pofito-sw.js)
list(SORT _files)
set(_sums "")
set(_list "[\n  './'")
foreach(_f IN LISTS _files)
  file(SHA256 ${SITE}/${_f} _h)
  string(APPEND _sums "${_f} ${_h}\n")
  string(APPEND _list ",\n  '${_f}'")
endforeach()
string(APPEND _list ",\n]")
string(SHA256 _build "${_sums}")
string(SUBSTRING ${_build} 0 16 POFITO_BUILD)
set(POFITO_FILES "${_list}")
# file(CONFIGURE) leaves the file alone when nothing changed.
file(READ ${TEMPLATE} _template)
file(CONFIGURE OUTPUT ${SITE}/pofito-sw.js CONTENT "${_template}" @ONLY)
list(LENGTH _files _n)
message(STATUS "service worker: build ${POFITO_BUILD}, ${_n} files")
