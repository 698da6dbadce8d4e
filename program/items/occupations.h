// The occupation list of the salary and wages pages: the occupations in
// alphabetical order, each with its 4-digit occupation code (several share
// a code), and the groups of codes for which the page has special tax
// information. The list's text source is data/occupations.txt; the build
// compiles it into the program.
#pragma once

#include <span>
#include <string>
#include <vector>

struct TOccupation {
  std::string Description;
  std::string Code;  // 4 digits
};

// The occupations of the text source ("description|code" a line, '#' lines
// and blank lines left out). A line that is no occupation, a description
// out of alphabetical order or given twice, or a source without any
// occupation raises EConvertError naming the line.
std::vector<TOccupation> ParseOccupationList(const std::string& text);

struct TOccupationEntry {
  const char* Description;
  const char* Code;
};

// The occupation list compiled into the program, in its alphabetical order.
std::span<const TOccupationEntry> OccupationList();

// The section of the special tax information for an occupation code (1
// airline employees to 16 truck drivers); 0 when the code's group has none.
int OccupationSection(int code);
