# Installs the build into a fresh prefix and plays level 1 from there: started
# in its prefix, from another working folder, and through a symlink found on
# PATH, as a desktop entry starts it. Then --assets still wins over the
# installed content.
# cmake -DBUILD_DIR=... -DWORK=... -DROUTE=... -DFIXTURES=... -DNAME=... -DAPP_ID=... -P installed_game_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/level_route.cmake)

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(expected
  bin/${NAME} share/${NAME}/assets/project.json share/${NAME}/generated/manifest.json
  share/${NAME}/generated/icons/icon_128.png share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml share/man/man6/${NAME}.6.gz share/doc/${NAME}/copyright)
# Every size the generator paints goes to the desktop's icon theme.
file(GLOB icons RELATIVE ${BUILD_DIR}/generated/icons ${BUILD_DIR}/generated/icons/icon_*.png)
foreach(icon ${icons})
  string(REGEX REPLACE "icon_([0-9]+)\\.png" "\\1" size ${icon})
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
foreach(file share/${NAME}/generated/.stamp share/${NAME}/generated/contact_sheet.png)
  if(EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install carries the build's ${file}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${WORK}/elsewhere ${WORK}/links)
file(CREATE_LINK ${prefix}/bin/${NAME} ${WORK}/links/${NAME} SYMBOLIC)
expect_level1_completed(${prefix} bin/${NAME})
expect_level1_completed(${WORK}/elsewhere ${prefix}/bin/${NAME})
expect_level1_completed(${WORK}/elsewhere ${CMAKE_COMMAND} -E env PATH=${WORK}/links:$ENV{PATH} ${NAME})

execute_process(
  COMMAND ${prefix}/bin/${NAME} --headless --assets ${FIXTURES} --scene persistent --frames 2 --profile-dir ${WORK}/fixture_profile
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
string(JSON scene ERROR_VARIABLE bad GET "${report}" scenes 0)
if(NOT status EQUAL 0 OR NOT scene STREQUAL "persistent")
  message(FATAL_ERROR "--assets did not win over the installed content: ${report}${errors}")
endif()
file(REMOVE_RECURSE ${WORK})
