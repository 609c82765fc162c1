# Writes the installer's two lists from the laid-out program folder STAGE:
# install_files.nsh puts each file and folder in place, uninstall_files.nsh
# removes the same files and then the same folders, deepest first, each only
# when empty; so the uninstaller takes away what was installed and nothing
# a user put there.
# cmake -DSTAGE=<folder> -DOUTPUT=<folder> -P installer_lists.cmake
file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${STAGE} ${STAGE}/*)
list(SORT entries)
set(install_lines "")
set(folders "")
set(files "")
foreach(entry ${entries})
  string(REPLACE "/" "\\" windows_entry "${entry}")
  if(IS_DIRECTORY ${STAGE}/${entry})
    list(APPEND folders "${windows_entry}")
    string(APPEND install_lines "CreateDirectory \"$INSTDIR\\${windows_entry}\"\n")
  else()
    list(APPEND files "${windows_entry}")
    # CMake's own path handling turns backslashes into slashes, which NSIS
    # does not read as a separator: the parent is taken first, then turned.
    get_filename_component(parent "${entry}" DIRECTORY)
    string(REPLACE "/" "\\" parent "${parent}")
    if(parent STREQUAL "")
      string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
    else()
      string(APPEND install_lines "SetOutPath \"$INSTDIR\\${parent}\"\n")
    endif()
    string(APPEND install_lines "File \"${STAGE}/${entry}\"\n")
  endif()
endforeach()
# Leave the install folder as the working one, not a subfolder being removed.
string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")

set(uninstall_lines "")
foreach(file ${files})
  string(APPEND uninstall_lines "Delete \"$INSTDIR\\${file}\"\n")
endforeach()
list(REVERSE folders)
foreach(folder ${folders})
  string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${OUTPUT}/install_files.nsh "${install_lines}")
file(WRITE ${OUTPUT}/uninstall_files.nsh "${uninstall_lines}")
