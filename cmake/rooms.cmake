# Each room's headers are seen only by the rooms allowed to use them. Includes
# are rooted at the repository ("core/stall.h"), so a room's include folder is
# a folder of the build tree that holds one link, named after the room, to the
# room's sources: whoever links the room's library reaches "core/…" and
# nothing beside it, and an include across a forbidden arrow does not
# compile. The link is made when CMake runs, on the machine that runs it,
# so a cross build has it as well.

# kramikon_room_headers(<target> <room> [PUBLIC|PRIVATE]): <target> sees the
# headers of <room> (a folder of the repository), and so does whoever links
# <target> unless PRIVATE is given.
function(kramikon_room_headers target room)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  set(folder ${PROJECT_BINARY_DIR}/rooms/${room})
  if(NOT IS_SYMLINK ${folder}/${room})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${room} ${folder}/${room} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${folder}>)
endfunction()
