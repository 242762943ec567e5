#pragma once

// The office administration in the running program: its services on the
// program's office database, password policy and settings, and the dialog
// opened from the browse window's settings menu.

#include "shell/office/KantoorDiensten.h"

class QWidget;

// The program's services for the office administration on that store.
KantoorBeheerDienstenT ProgramKantoorDiensten(KantoorOpslagT &anOpslag);

// "I&nstellingen|&Kantoor": the logged-in office in the settings dialog;
// true when the adviser stored it.
bool ToonKantoorInstellingen(QWidget *aParent);
