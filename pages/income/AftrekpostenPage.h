#pragma once

// "Aftrekposten" (I.5): per person the alimony paid to an ex-partner, the
// annuity premiums and other deductions, each a yearly amount with its
// remaining duration.

#include "pages/income/PersoonBlokPage.h"

class AftrekpostenPageControllerT : public PersoonBlokPageControllerT
{
public:
    AftrekpostenPageControllerT();

    enum RijT {
        AlimentatieBedrag,
        AlimentatieDuur,
        LijfrenteBedrag,
        LijfrenteDuur,
        OverigBedrag,
        OverigDuur,
        OverigOmschrijving,
    };
    static const PersoonBlokPaginaT &Pagina();

    bool Validate() override;

protected:
    std::vector<std::pair<int, int>> focusVolgorde() const override;
};
