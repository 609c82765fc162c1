# Built for another system, the game's pictures, sounds and picture store are
# made all the same on this machine, by the tools of a native build of the
# same tree: KRAMIKON_HOST_TOOLS names its folder of them (its tools/).
set(KRAMIKON_HOST_TOOLS "" CACHE PATH
  "Folder with this machine's render_svg, picture_store and make_sounds, for a cross build")
foreach(tool render_svg picture_store make_sounds)
  if(NOT EXISTS "${KRAMIKON_HOST_TOOLS}/${tool}")
    message(FATAL_ERROR "A cross build makes its assets with this machine's tools: "
      "set KRAMIKON_HOST_TOOLS to the tools/ folder of a native build, which has no ${tool} now.")
  endif()
  add_executable(${tool} IMPORTED GLOBAL)
  set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION "${KRAMIKON_HOST_TOOLS}/${tool}")
endforeach()
