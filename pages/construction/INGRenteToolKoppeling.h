#pragma once

// The rate tool behind the construction pages' seam (INGrenteWS of
// INGRenteService.h) and the maximum test's (INGRenteWST): one client of the
// outside services (exchange/rates/) serves both, with the pages' retry
// question (INGrenteWS::verbindingMislukt) and the program's one switch
// INGRenteToolActief.

#include "exchange/rates/INGRenteTool.h"
#include "pages/construction/INGRenteService.h"

#include <QUrl>

// The page seam's client over the rate tool.
class INGRenteToolPaginaT : public INGrenteWS
{
public:
    INGRenteToolPaginaT(const ingrente::INGRenteToolOmgevingT &anOmgeving, const INGRenteAanvraagT &anAanvraag);

    void StartVerzoek(double aLoyaliteitsbonus) override;
    void VoegLeningdeelToe(int aProductSoort, int aRVPMaanden, double aBedrag, double aLoyaliteitsbonus,
                           bool aKorterDan13Maanden, int aWaarde1, int aWaarde2, int aWaarde3) override;
    void VoegLBSRKortingToe() override;
    INGRentelijstT GetRentelijst(double aLoyaliteitsbonus) override;
    void VoegLoyaliteitskortingToe() override;
    INGRenteInfoT GetRenteInfo(int aMaanden, double aMiddelrente, double aLoyaliteitsbonus) override;
    double GetOverbruggingsRente() override;

    const ingrente::INGrenteWS &client() const { return fClient; }

private:
    ingrente::INGrenteWS fClient;
};

// Start-up: installs the client behind both seams when the relay is
// configured (or at aHost when given), none otherwise. True when installed.
bool InstalleerINGRenteTool(const QUrl &aHost = QUrl());
// Removes both (the not-configured state).
void VerwijderINGRenteTool();
