#pragma once

// "Bijtellingen" (I.4): per person the alimony received from an ex-partner,
// the company car (catalogue value, own contribution, percentage) and other
// additions, and one row per child for child alimony received.

#include "pages/income/PersoonBlokPage.h"

class BijtellingenPageControllerT : public PersoonBlokPageControllerT
{
public:
    BijtellingenPageControllerT();

    // The rows of the page's table.
    enum RijT {
        AlimentatieBedrag,
        AlimentatieDuur,
        Cataloguswaarde,
        EigenBijdrage,
        Percentage,
        AutoOpmerking,
        OverigBedrag,
        OverigDuur,
        OverigOmschrijving,
    };
    static const PersoonBlokPaginaT &Pagina();
    static const QString kEconomischeWaarde;

    bool Validate() override;
    void Activate() override;
    void Changed(ControlAdapterT *anAdapter) override;

    // Whether the note on the economic value shows for the person.
    bool OpmerkingZichtbaar(int aPersoon);

protected:
    std::vector<std::pair<int, int>> focusVolgorde() const override;

private:
    void percentageGewijzigd(int aPersoon);
    bool valideerPersoon(int aPersoon);
};
