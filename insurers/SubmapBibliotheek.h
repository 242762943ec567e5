#pragma once

#include "products/bridge/RekenBibliotheek.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

// Loads an insurer's library that lives in a folder of its own ("DBV",
// "Erasmus", "Callas", ...) under one of several folders, looked at in
// order (an empty aSubmap: in those folders themselves). Nothing happens when it is loaded already. On failure aFout gets
// "Het bestand <folder><file> kan niet worden benaderd." with the line
// "Hierdoor kunnen berekeningen voor <aVoor> niet worden gemaakt." (the
// folder the first one searched when the file is nowhere), and the failure
// is logged (MeldLaadFout).
bool laadUitSubmap(RekenBibliotheekT &aBibliotheek, const QStringList &aMappen, const QString &aSubmap,
                   const QString &aBestand, std::initializer_list<const char *> anIngangen, const QString &aVoor,
                   QString &aFout);
