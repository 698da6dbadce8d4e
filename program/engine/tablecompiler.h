// The build steps that compile the text source of a table into a C++ unit
// that holds it:
//
//   <tool> <source.txt> <output.cpp>
//
// Each step's main hands its own reading and writing of the table to
// RunTableCompiler.
#pragma once

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/rtl/sysutils.h"

// A C++ string literal of the bytes: quotes, backslashes and bytes outside
// the printable ASCII range escaped.
inline std::string CppStringLiteral(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 32 || byte > 126) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      out += octal;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// A step's main: reads the source named first, has `unit` make the unit's
// text from it, and writes that to the output named second. Returns 2 (with
// the usage) for other arguments; 1 when the source cannot be read, when
// `unit` refuses it (an Exception, reported after the source's name) or when
// the output cannot be written; else 0.
inline int RunTableCompiler(int argc, char** argv, const char* tool, const char* sourceName,
                            const std::function<std::string(const std::string& text)>& unit) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <%s> <output.cpp>\n", tool, sourceName);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", tool, argv[1]);
    return 1;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string out;
  try {
    out = unit(text);
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[1], e.Message().c_str());
    return 1;
  }
  std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
  file << out;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, argv[2]);
    return 1;
  }
  return 0;
}
