#pragma once

// The dossier window's comparison of its calculations: the first advice of
// each chosen calculation, read from the window's dossier database, set side
// by side in the comparison document; the document is made in the folder
// the window gives and handed to the desktop's "open".

#include "shell/dossier/DossierVenster.h"

class HypotheekDatabaseT;

class DossierVergelijkerT : public BerekeningVergelijkerT
{
public:
    DossierVergelijkerT(std::function<HypotheekDatabaseT &()> aDatabase, std::function<QString()> anUitvoerFolder,
                        std::function<void(const QString &aPad)> anOpen);
    QString generate(const QStringList &aHypIds, const QString &aMap, const QString &aMotivatie,
                     int anAantal) override;

private:
    std::function<HypotheekDatabaseT &()> fDatabase;
    std::function<QString()> fUitvoerFolder;
    std::function<void(const QString &)> fOpen;
};
