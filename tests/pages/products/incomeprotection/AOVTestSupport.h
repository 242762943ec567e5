#pragma once

// What the tests of the income-protection pages share: the advice wizard on
// a separate income-protection product (the process in slot 2 of the
// separate products), a household with a client born on a given date, and
// a page loaded with an insurance outside a wizard.

#include "tests/pages/PageTestSupport.h"
#include "tests/pages/housing/MeldingenHost.h"

#include "model/ModelAOV.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelLosseProducten.h"
#include "pages/products/incomeprotection/AOVProcess.h"
#include "pages/separateproducts/LosseProductenProcess.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QLabel>

namespace aov_test {

using namespace page_test;

// The household: a client (a man born on the date) and, when asked, a
// partner born two years later.
inline void zetHuishouden(HuidigeSituatieDataT &aSituatie, TDateTime aGeboren, bool aPartner)
{
    AnalyseAlgemeenDataT &algemeen = aSituatie.AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.ClientGegevens.GeboorteDatum.setValue(aGeboren);
    algemeen.ClientGegevens.Geslacht.setValue(0);
    algemeen.PartnerAanwezig.setValue(aPartner);
    if (aPartner) {
        algemeen.PartnerGegevens.GeboorteDatum.setValue(aGeboren + 730);
        algemeen.PartnerGegevens.Geslacht.setValue(1);
    }
}

// The wizard opened on a separate income-protection product: the
// insurance is the dossier's first of its separate products.
class LosseAOVWizardT
{
public:
    LosseAOVWizardT()
    {
        fKinderen.zet(slotLosAOV, &MaakLosseAOV);
        t.extraStappen = [this](HuidigeSituatieProcessControllerT &aSituatie) {
            AddLosseProductenStap(aSituatie, fKinderen);
        };
        zetHuishouden(t.hs(), MakeDate(1, 3, 1984), false);
    }
    AOVDataT &polis() { return t.dossier().LosseProducten.getObject().AOs.getItems(0); }
    void open()
    {
        t.dossier().setLosProduct(kLosProductSoortAOV, &polis());
        t.openAndEnter(dmLosProduct);
    }
    QString meldingen() const { return t.dialogs.texts().join('|'); }

    PageWizardT t;

private:
    LosseProductenKinderenT fKinderen;
};

} // namespace aov_test
