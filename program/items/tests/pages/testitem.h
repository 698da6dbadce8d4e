// The item of the test pages: its fields, which its answer and result pages
// delete together.
#pragma once

inline constexpr int kTestItemFields[] = {931, 932};
