# Run by the install: writes the menu entry with the program's full path as its Exec
# line, quoted as desktop entries want when the prefix holds a space or a sign the
# launcher would read otherwise ("/opt/Meine Spiele" must stay one word).
#   needs SOLVANEI_BINARY, SOLVANEI_ID, SOLVANEI_WM_CLASS, SOLVANEI_ENTRY_IN, SOLVANEI_ENTRY
set(exec "${SOLVANEI_BINARY}")
if(exec MATCHES "[ \t\"'\\\\<>~|&;$*?#()`]")
  # Inside the quotes a backslash, quote, backquote and dollar are escaped; then every
  # backslash is doubled once more, as the entry's string values unescape first.
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
# A percent sign would start a field code.
string(REPLACE "%" "%%" SOLVANEI_EXEC "${exec}")
configure_file("${SOLVANEI_ENTRY_IN}" "${SOLVANEI_ENTRY}" @ONLY)
