#pragma once

// "Verplichtingen" (I.6): per person a revolving credit or credit card and
// an instalment or personal loan, and one row per child for child alimony
// owed. Box 1 credits are entered as other obligations (I.7).

#include "pages/income/PersoonBlokPage.h"

class VerplichtingenPageControllerT : public PersoonBlokPageControllerT
{
public:
    VerplichtingenPageControllerT();

    enum RijT {
        DKMaandbedrag,
        DKLimiet,
        DKOpgenomen,
        DKRente,
        DKAfgelostOverlijden,
        DKOpmerking,
        PLLimiet,
        PLUitstaand,
        PLMaandbedrag,
        PLDuur,
        PLAfgelostOverlijden,
        PLOpmerking,
    };
    static const PersoonBlokPaginaT &Pagina();
    static const QString kBox1Uitleg;
    static const QString kOpgenomenBovenLimiet;

    bool Validate() override;
    // The button "Box 1 krediet?".
    void btnHelpBox1Click();

protected:
    std::unique_ptr<WizardPageViewT> CreateView() override;
    bool partnerVlaggenInEenPersoon() const override { return true; }
    void naTransfer(BijAfVerItemDataT &anItem) override;
    std::vector<std::pair<int, int>> focusVolgorde() const override;

private:
    bool valideerDoorlopend(int aPersoon, bool anOk);
    bool valideerLening(int aPersoon);
};
