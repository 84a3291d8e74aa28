# Shared by the install and package tests: the program plays level 1 along its
# recorded route and must reach the exit with no error logged.
# Needs ROUTE (the route file) and WORK (a scratch folder).
function(expect_level1_completed working_dir)
  set(command ${ARGN})
  # A fresh profile each time: one that already holds the level as completed
  # would pass without playing it.
  file(REMOVE_RECURSE ${WORK}/profile)
  execute_process(
    COMMAND ${command} --headless --level level1 --input ${ROUTE} --frames 2100 --profile-dir ${WORK}/profile
    WORKING_DIRECTORY ${working_dir}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "`${command}` in ${working_dir} exited with ${status}: ${errors}")
  endif()
  string(JSON completed ERROR_VARIABLE bad GET "${report}" level_completed)
  string(JSON logged ERROR_VARIABLE bad GET "${report}" errors)
  if(bad OR NOT completed OR NOT logged EQUAL 0)
    message(FATAL_ERROR "`${command}` in ${working_dir} did not complete level 1 cleanly: ${report}${errors}")
  endif()
endfunction()
