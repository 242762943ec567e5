#pragma once

// A household for the orientation report: two applicants with the figures
// OR.1 and OR.2 left in the result record (the second applicant only when
// asked). The report's tests and its benchmark share it.

#include "pages/orientation/OrientatieRapport.h"
#include "pages/orientation/OrientatieRekenen.h"

namespace orientatie_voorbeeld {

inline orientatie::RapportInvoerT huishouden(bool aPartner)
{
    orientatie::RapportInvoerT in;
    in.aanleiding = 1;
    in.partner = aPartner;
    in.client = {QStringLiteral("Dhr. J. Bakker"), 4000, true, false, 1000, 100};
    if (aPartner)
        in.tweede = {QStringLiteral("Mevr. A. Bakker"), 2000, false, true, 0, 50};
    in.looptijd = 30;
    in.box3deel = 10000;
    in.toetsrente = 5;
    in.ghfToetsrente = 5.3;
    in.koopsom = 300000;
    in.kostenKoper = 18000;
    in.verbouwing = 10000;
    in.eigenGeld = 20000;
    OrientatieResultset &r = in.resultaat;
    r.nettoInkomenClient = 2800;
    r.nettoInkomenPartner = 1500;
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 4; ++i) {
            r.verantwoord[k][0][i] = 1000 * (k + 1) + i;
            r.verantwoord[k][1][i] = 100000 * (k + 1) + 1000 * i;
        }
    for (int v = 0; v < 4; ++v)
        for (int k = 0; k < 9; ++k)
            r.voorbeelden[v][k] = 100 * (v + 1) + k;
    r.voorbeelden[0][orientatie::kOrvPremie] = -1;
    for (int s = 0; s < 6; ++s) {
        r.scenariosClient[s][0] = 70000 - 5000 * s;
        r.scenariosClient[s][1] = 1500 - 100 * s;
        r.scenariosClient[s][2] = 300000 - 20000 * s;
        r.scenariosPartner[s][0] = 60000 - 4000 * s;
        r.scenariosPartner[s][1] = 1400 - 100 * s;
        r.scenariosPartner[s][2] = 250000 - 20000 * s;
    }
    return in;
}

} // namespace orientatie_voorbeeld
