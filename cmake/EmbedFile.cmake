# Writes a C++ unit that holds the bytes of a file, so that the program
# carries the file as it carries its other data:
#
#   cmake -DINPUT=file -DOUTPUT=unit.cpp -DSYMBOL=Name -P EmbedFile.cmake
#
# The unit defines `extern const char Name[]` (the bytes, then a closing zero)
# and `extern const unsigned long NameSize` (the number of bytes).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
     "// Written at build time from ${INPUT}; do not edit.\n"
     "extern const char ${SYMBOL}[];\n"
     "extern const unsigned long ${SYMBOL}Size;\n"
     "const char ${SYMBOL}[] = {\n    ${bytes}'\\0'};\n"
     "const unsigned long ${SYMBOL}Size = ${size};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
