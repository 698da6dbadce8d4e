// The validation list: the lines that the lodgment rule checks and the review
// checks add, each a message as the user sees it, with the page code
// (ScreenID) of the interview page where the fault is put right and the help
// context of the topic that explains it.
#pragma once

#include <cstdint>
#include <string>

class TStringList;

// The list never holds more lines than this.
inline constexpr int MaxValidationLines = 100;

// The main window's list, which it hands over when it creates it and takes
// back (nil) when it frees it. While it is nil AddValidationError adds nothing.
extern TStringList* ValidationList;

// Entry i belongs to line i of the list. ValidateReturn zero-fills both;
// emptying the list elsewhere leaves them as they are, and entries beyond the
// list's count are not read.
extern std::int32_t ScreenID[MaxValidationLines];
extern std::int32_t HelpContexts[MaxValidationLines];

// Adds one line: the text of altMsgId when it is not 0, else of msgId, then
// " (" + label + ")" when the label is not empty. An id without a text gives
// "Res ID: " + id + "  ScreenID: " + screenId. Nothing is added while the
// list holds 100 lines.
void AddValidationError(std::int32_t msgId, std::int32_t screenId, std::int32_t helpContext, std::int32_t altMsgId,
                        const std::string& label);

// The same, recording which rule added the line ("identification:13").
void AddTracedValidationError(const std::string& trace, std::int32_t msgId, std::int32_t screenId,
                              std::int32_t helpContext, std::int32_t altMsgId, const std::string& label);

// The rule that added line i ("section:rule"); empty for a line added
// without one, or beyond the lines added since ClearValidationList.
std::string ValidationLineTrace(int index);

// Empties the list and zero-fills the ScreenID and help-context arrays.
void ClearValidationList();
