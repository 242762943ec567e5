#pragma once

#include "calculation/maximaal/InkomenVerloop.h"
#include "calculation/maximaal/dossier/InkomenInvoer.h"

#include <QString>
#include <cstdint>
#include <memory>

class BlackboxMaximaalT;
class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;
class MaximaalProductDbT;

// The maximum-mortgage question of one calculation of a dossier: Create
// reads the calculation, with the dossier's current situation, once into a
// test object (BlackboxMaximaalT); every run for a lender then reuses it.
//
// Three flags of the caller shape the input:
//   alleMaatschappijen  a pass over all arrangements: the term comes from the
//                       calculation's MaximaalhypLooptijd (an empty one is
//                       filled in on the dossier), the present housing is
//                       read, and no loan parts are handed to the test;
//   zonderPartner       the test is for the client alone, even with a
//                       partner in the dossier: every partner amount stays 0;
//   eenMaatschappij     the premium of the linked insurances comes from the
//                       construction's mixed policies, not from the
//                       calculation's entered monthly premium.
//
// An empty dossier field reads as 0, false or empty; a missing object never
// stops Create. The object refers to the current situation and the
// calculation without owning them; they must outlive it.
class MaximaleHypotheekCalculationT
{
public:
    struct OptiesT
    {
        bool alleMaatschappijen = false;
        bool zonderPartner = false;
        bool eenMaatschappij = false;
    };

    // Reads the calculation into a new test object on the product database
    // given (the process-wide one when none).
    static std::unique_ptr<MaximaleHypotheekCalculationT> Create(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                                                 HypotheekBerekeningItemDataT &aBerekening,
                                                                 const OptiesT &anOpties,
                                                                 MaximaalProductDbT *aProductDb = nullptr);
    ~MaximaleHypotheekCalculationT();
    MaximaleHypotheekCalculationT(const MaximaleHypotheekCalculationT &) = delete;
    MaximaleHypotheekCalculationT &operator=(const MaximaleHypotheekCalculationT &) = delete;

    // Adds the dossier's registered credits to the test object: the box-1
    // ones to the yearly charge EDRMaandlast, the others, while not paid off
    // (or paid off down to an amount), to the credit amounts and charges of
    // their holder; the partner's only when the test is with a partner.
    static void VoegBKRVerplichtingenToe(const HuidigeSituatieFieldT &aHuidigeSituatie, BlackboxMaximaalT &aBlackbox);

    // The run for one lender and arrangement on the input read by Create;
    // without aBehoudVorigeInvoer the test forgets its kept input first, so
    // nothing of an earlier run is reused. Answers the run's status; the
    // results are in Blackbox().
    std::uint8_t BerekenVoorMaatschappij(std::int32_t aMaatschappijId, const QString &anArrangementCode,
                                         bool aBehoudVorigeInvoer = false);

    const HuidigeSituatieFieldT &HuidigeSituatie() const { return fHuidigeSituatie; }
    HypotheekBerekeningItemDataT &Berekening() const { return fBerekening; }
    BlackboxMaximaalT &Blackbox() const { return *fBlackbox; }
    bool MetPartner() const { return fMetPartner; }
    bool AlleMaatschappijen() const { return fAlleMaatschappijen; }
    const InkomenVerloopLijstT &InkomenVerloopClient() const { return fInkomenVerloopClient; }
    const InkomenVerloopLijstT &InkomenVerloopPartner() const { return fInkomenVerloopPartner; }
    // The state pension in the AOW year as the income reader worked it out;
    // reset when Create starts.
    PensioenVoorAOWT &PensioenVoorAOW() { return fPensioenVoorAOW; }

private:
    MaximaleHypotheekCalculationT(const HuidigeSituatieFieldT &aHuidigeSituatie,
                                  HypotheekBerekeningItemDataT &aBerekening, MaximaalProductDbT &aProductDb);
    void lees(const OptiesT &anOpties);

    const HuidigeSituatieFieldT &fHuidigeSituatie;
    HypotheekBerekeningItemDataT &fBerekening;
    MaximaalProductDbT &fProductDb;
    std::unique_ptr<BlackboxMaximaalT> fBlackbox;
    bool fMetPartner = false;
    bool fAlleMaatschappijen = false;
    InkomenVerloopLijstT fInkomenVerloopClient;
    InkomenVerloopLijstT fInkomenVerloopPartner;
    PensioenVoorAOWT fPensioenVoorAOW;
};
