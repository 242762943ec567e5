#pragma once

// "BV.0": how many existing assets of each group the household has (none
// to four): savings and cash, shares and other holdings, real estate. A
// counting page like those of the existing provisions, with its own rows.

#include "pages/provisions/AantallenPages.h"
#include "ui/advice/BewaardBijTabWissel.h"

using TfrmHSBestaandVermogen = TfrmAantallen;
using HSBestaandVermogenViewPlaneT = AantallenViewPlaneT;

class HSBestaandVermogenGegevensPageControllerT : public AantallenPageControllerT, public BewaardBijTabWisselT
{
public:
    HSBestaandVermogenGegevensPageControllerT();
    static const AantallenPaginaT &Pagina();

    // The view made, the three counts shown, the dossier tree on the field.
    void Load(AnalyseBestaandeVoorzieningenFieldT &aField);
    // The three counts into the field; the page counts as unchanged.
    void Store();
};
