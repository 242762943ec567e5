#pragma once

#include "insurers/ModuleRij.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/calculationservice/KPRRequest.h"

class BlackboxRegistryT;

// The four Reaal annuity products on the universal calculation service: the
// payout account (LUR), the deferred payout account (ULR), the immediate
// annuity (DIL), which compute the monthly payment of a purchase sum, and
// the build-up account (LOR), which computes the build-up capital.
enum class ReaalLijfrenteSoortT { LUR, ULR, DIL, LOR };

struct ReaalLijfrenteRijT
{
    ModuleRijT module = {.maatschappijNaam = "Reaal Verzekeringen BV", .maatschappijId = 6, .vorm = 10};
    ReaalLijfrenteSoortT soort = ReaalLijfrenteSoortT::LUR;
    // Starting positions besides free input (21).
    std::uint64_t posities = 0;
    // The premium terms month, quarter, half year and year are offered.
    bool termijnen = false;
};

// One request text per product (RequestXML) to its service function, the
// monthly amount "MaandbedragMetActueleRente" of the answer's
// "LijfrenteUitkeringsRekeningResultaat" into the payment (LUR, ULR, DIL) or
// the build-up capital (LOR). A failed call shows the service's message and
// stores it; an answer without the amount or with an amount of 0 fails with
// a Dutch text.
class ReaalLijfrenteWsBBT : public VerzekeringBlackboxT
{
public:
    ReaalLijfrenteWsBBT(ProductDb &aDb, const ReaalLijfrenteRijT &aRij);

    VerzekeringModuleInfoT moduleInfo() const override { return ::moduleInfo(fRij.module); }
    void Create() override;
    void InitUitgangsPositie() override;

    // Positions 33 and 34 (LUR, ULR, DIL): the payment of the purchase sum.
    int berekenLijfrenteKoopsom() override;
    // Positions 31 and 32 (LOR): the build-up capital.
    int berekenLijfrenteEindkapitaal() override;

    // The request of the product, as sent. Dates in the short date form of
    // the program's settings, amounts with its decimal separator.
    QString RequestXML() const;
    // The service function ("AANVRAAG_REAAL_BEREKEN_LUR" ...).
    QString ServiceFunctie() const;
    // The request of the module's kind (TKPRReaalLUR and its neighbours).
    TKPRTekstRequest Verzoek() const;
    // Whole months between the payout's start and end: the absolute day
    // difference divided by 30.4375, truncated.
    static int LooptijdMaanden(TDateTime aBegin, TDateTime anEinde);

private:
    int roepDienstAan();

    const ReaalLijfrenteRijT &fRij;
};

// "RLUR", "RLOR", "RULR", "RDIL".
void registreerReaalLijfrenteWs(BlackboxRegistryT &aRegistry);
