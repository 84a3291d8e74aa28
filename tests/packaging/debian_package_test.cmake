# Builds the Debian package, checks that its dependencies came from the
# program's libraries, unpacks it and plays level 1 from the unpacked tree.
# cmake -DBUILD_DIR=... -DWORK=... -DROUTE=... -DCPACK=... -DNAME=... -P debian_package_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/level_route.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB -B ${WORK} --config ${BUILD_DIR}/CPackConfig.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(GLOB packages ${WORK}/*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB made ${count} packages: ${output}${errors}")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Package Depends Section OUTPUT_VARIABLE fields RESULT_VARIABLE status)
foreach(needed "Package: ${NAME}" "Section: games" "libsdl2-2.0-0" "libsdl2-mixer-2.0-0" "libsdl2-ttf-2.0-0"
               "libsdl2-image-2.0-0" "libbox2d" "libvorbisfile" "libstdc++6" "fonts-dejavu-core")
  string(FIND "${fields}" "${needed}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package's fields lack ${needed}:\n${fields}")
  endif()
endforeach()

execute_process(COMMAND dpkg -x ${packages} ${WORK}/root RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg -x ${packages} failed")
endif()
file(MAKE_DIRECTORY ${WORK}/elsewhere)
expect_level1_completed(${WORK}/elsewhere ${WORK}/root/usr/bin/${NAME})
file(REMOVE_RECURSE ${WORK})
