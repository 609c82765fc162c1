# The Windows tier (label windows): the unit tests built for Windows and run
# under Wine, then the packages installed, played and compared with the
# Linux build under Wine on a virtual X display.
set(WINE_RUN ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_run.sh)
set_target_properties(data_tests core_tests PROPERTIES CROSSCOMPILING_EMULATOR ${WINE_RUN})
set_tests_properties(data_tests core_tests PROPERTIES LABELS windows TIMEOUT 120)

set(KRAMIKON_HOST_GAME "" CACHE FILEPATH
  "The Linux build's kramikon, with its kramikon-teacher beside it, which the Windows build is compared with")
set(KRAMIKON_HOST_TEACHER "")
if(KRAMIKON_HOST_GAME)
  get_filename_component(host_game_folder ${KRAMIKON_HOST_GAME} DIRECTORY)
  set(KRAMIKON_HOST_TEACHER ${host_game_folder}/kramikon-teacher)
endif()
set(SETUP ${CMAKE_BINARY_DIR}/Kramikon-${PROJECT_VERSION}-setup.exe)
set(PORTABLE ${CMAKE_BINARY_DIR}/Kramikon-${PROJECT_VERSION}-windows.zip)

# The installer silently into a scratch prefix, a warm-up puzzle solved with
# the mouse on the installed game, then the uninstaller.
add_test(NAME windows_install_play_uninstall
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/install_and_play.sh ${SETUP})
# The teachers' program from the portable zip writes a worksheet.
add_test(NAME windows_worksheet
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/worksheet.sh ${PORTABLE} ${KRAMIKON_HOST_TEACHER})
# The help page and the idle warm-up board, pixel by pixel with Linux's.
add_test(NAME windows_same_pixels
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/same_pixels.sh ${PORTABLE} ${KRAMIKON_HOST_GAME})
set_tests_properties(windows_install_play_uninstall windows_worksheet windows_same_pixels
  PROPERTIES LABELS windows TIMEOUT 300 SKIP_RETURN_CODE 77)
