// The warning that an item's pages show before they delete the data of the
// item that the user answers No to.
#pragma once

#include "program/shell/tests/pagetest.h"

inline const page_test::TDialogSeen kDeleteWarning{
    "MessageDlg", "Warning",
    "Data exists for this item\r\rAre you sure you want to delete it?\r\r"
    "If you select 'Yes' all data for this item will be lost"};
