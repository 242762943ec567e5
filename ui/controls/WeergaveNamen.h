#pragma once

// Names the program keeps as it stored and matched them ("Persoonlijke
// lening client", "Annuitair dalend", "Hypotheek Break Even Point") as the
// adviser reads them: "cliënt", "Annuïtair dalend", "Terugverdienpunt". The
// stored text stays the key; only what a window shows is mapped, in one
// place, so every list and table reads the same.

#include <QString>

QString WeergaveNaam(const QString &aNaam);
