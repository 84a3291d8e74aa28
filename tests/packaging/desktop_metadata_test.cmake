# What the desktop and the package show of the game agrees with the program:
# the version its --version prints is the newest release of the metadata and
# the manual page's, every screenshot the metadata names is in the tree, and
# the manual page describes every option --help lists.
# cmake -DGAME=... -DEXPECTED_VERSION=... -DMETAINFO=... -DMANUAL=... -DSCREENSHOTS=... -P desktop_metadata_test.cmake
function(fail)
  string(JOIN "" text ${ARGN})
  message(SEND_ERROR "${text}")
endfunction()

execute_process(COMMAND ${GAME} --version OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT version STREQUAL EXPECTED_VERSION)
  fail("--version printed \"${version}\", not \"${EXPECTED_VERSION}\"")
endif()
string(REGEX REPLACE ".* " "" number "${EXPECTED_VERSION}")

file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL number)
  fail("the newest release of ${METAINFO} is ${CMAKE_MATCH_1}, the program's version ${number}")
endif()
string(REGEX MATCHALL "<image>[^<]*</image>" images "${metainfo}")
foreach(image ${images})
  string(REGEX REPLACE ".*/([^/<]*)</image>" "\\1" file "${image}")
  if(NOT EXISTS ${SCREENSHOTS}/${file})
    fail("${METAINFO} shows ${file}, which ${SCREENSHOTS} lacks")
  endif()
endforeach()

file(READ ${MANUAL} manual)
string(REGEX MATCH "\\.TH [^\n]*" heading "${manual}")
if(NOT heading MATCHES " ${number}\"")
  fail("the manual page's heading `${heading}` does not name version ${number}")
endif()
execute_process(COMMAND ${GAME} --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
foreach(option ${options})
  string(REPLACE "-" "\\-" roff "${option}")
  string(FIND "${manual}" "${roff}" at)
  if(at EQUAL -1)
    fail("the manual page does not describe ${option}")
  endif()
endforeach()
