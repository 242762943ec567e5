#pragma once

// The form runner belongs to the user-interface framework, so that pages can
// run their dialogs through it too; this include keeps the shell's older
// include path working.

#include "ui/controls/FormRunner.h"
