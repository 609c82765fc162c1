# Kramikon_Desktop_Exec(ENTRY OUT PREFIX BINDIR): writes the desktop entry
# ENTRY to OUT with its Exec line for a game installed under PREFIX: the
# program's name alone under /usr and /usr/local, else its full path, quoted
# as the desktop entry rules ask when it holds anything but plain characters.
function(Kramikon_Desktop_Exec entry out prefix bindir)
  file(READ "${entry}" text)
  string(REGEX REPLACE "/+$" "" prefix "${prefix}")
  if(prefix STREQUAL "/usr" OR prefix STREQUAL "/usr/local")
    file(WRITE "${out}" "${text}")
    return()
  endif()
  if(IS_ABSOLUTE "${bindir}")
    set(program "${bindir}/kramikon")
  else()
    set(program "${prefix}/${bindir}/kramikon")
  endif()
  if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    # Inside quotes a backslash, quote, backquote and dollar take a
    # backslash; the file's own escaping then doubles every backslash.
    string(REPLACE "\\" "\\\\\\\\" program "${program}")
    string(REPLACE "\"" "\\\\\"" program "${program}")
    string(REPLACE "`" "\\\\`" program "${program}")
    string(REPLACE "$" "\\\\$" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "%" "%%" program "${program}")
  string(REGEX REPLACE "\nExec=kramikon\n" "\nExec=${program}\n" text "${text}")
  file(WRITE "${out}" "${text}")
endfunction()
