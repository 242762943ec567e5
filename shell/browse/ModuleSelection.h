#pragma once

// The adviser's choice of the lenders and insurers the program offers:
// "&Geldverstrekkers instellen" and "&Verzekeraars instellen" show a check
// list of the product modules and store the choice in "ModulesM.ini" or
// "ModulesV.ini" in the program folder (section "Module", key the module
// number, 1 = selected, 2 = switched off). The product layer reads the files
// when the program starts, so a change takes effect after a restart.

#include "products/controller/ModuleSelectie.h"

#include <QList>
#include <QString>

class QWidget;
class TfrmMaatschappijSelectie;

class ModuleSelectionT
{
public:
    enum class SoortT { Geldverstrekkers, Verzekeraars };

    // aModules: the catalogue of the installation's product modules;
    // aProgramFolder: where the selection files are.
    ModuleSelectionT(SoortT aSoort, QList<ModuleCatalogusT::ModuleT> aModules, QString aProgramFolder);

    QString caption() const;
    QString label() const;
    // The selection file with its folder.
    QString fileName() const;
    // The module numbers the window lists (lenders without 1, 6 and 355;
    // insurers without 6).
    QList<int> listedNumbers() const;

    // Fills the window: every listed module checked, then unchecked when the
    // file gives it the value 2.
    void fill(TfrmMaatschappijSelectie &aWindow) const;
    // Writes a key for every item of the window: 1 when checked, else 2.
    // False when the file could not be written.
    bool write(const TfrmMaatschappijSelectie &aWindow) const;

    // The menu command: the window, and on OK the file and the message that
    // a restart is needed ("Om wijzigingen door te voeren, moet <title>
    // opnieuw opgestart worden."). Cancel writes nothing. A catalogue that
    // could not be read lists nothing: the adviser is told and the window
    // does not open, so an empty confirmation never erases the file. True
    // when written.
    bool run(const QString &anApplicationTitle, QWidget *aParent = nullptr) const;

private:
    bool listed(const ModuleCatalogusT::ModuleT &aModule) const;

    SoortT fSoort;
    QList<ModuleCatalogusT::ModuleT> fModules;
    QString fFolder;
};
