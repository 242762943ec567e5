#pragma once

#include "calculation/maximum/BlackboxMaximaal.h"

// The names under which the quick calculators, the scenario engine and its
// export know the fields of the maximum-mortgage test, each mapped on the
// field it stands for. Names that are the same in both (InkomenClient,
// InkomenPartner, GeboortedatumClient, GeboortedatumPartner, AlimentatieClient,
// AlimentatiePartner, NationaliteitClient, NationaliteitPartner,
// AflopendKredietClient, AflopendKredietPartner, Executiewaarde, ErfpachtWaarde, Koopsom, NHG,
// SoortTransactie, MaxAflossingsvrij) need no entry.
//
// Names without a counterpart:
//   BestaandeBouw        the kind of transaction says it: SoortTransactie 2
//                        is an existing home, 1 a new build.
//   MaxLeningExplainAlt  the test explains one maximum (MaxHypotheek); the
//                        export's rule then takes MaxLeningExplain.
//   Bereken              the whole run is BerekenMaximaal of one lender.
//   getWoonquote         the housing-cost ratio of the general tables is
//                        BepaalWoonquote of the rate helpers.
//
// The income objects have their own names for the same purpose:
// InkomenPartT::VastInkomen (Salaris) and Maand13 (DertiendeMaand),
// InkomenT::HeeftAfwijkendOverigInkomen (HeeftNonConformingOverig), Leeg
// (Leegmaken), getToetsinkomen (BerekenToetsinkomen without a table),
// OndernemerInkomenT::getGemiddeldTweeJaar and getGemiddeldDrieJaar.
class MaximaalAliasT
{
public:
    explicit MaximaalAliasT(BlackboxMaximaalT &aTest) : f(aTest) {}

    // ---- Inputs --------------------------------------------------------------------------
    bool &HeeftPartner() { return f.MetPartner; }
    bool &ManClient() { return f.ClientIsMan; }
    bool &ManPartner() { return f.PartnerIsMan; }
    double &OfferteRente() { return f.ToetsrenteOpgegeven; }      // percent
    bool &VasteRente() { return f.ToetsrenteVast; }               // test with OfferteRente
    bool &RenteUitTabel() { return f.WerkelijkeRente; }           // the lender's rate for the band
    double &PercentageEW() { return f.PercentageExecutiewaarde; } // upper end of the band
    double &PercentageMW() { return f.PercentageMarktwaarde; }
    std::int32_t &Looptijd() { return f.LooptijdJaren; }           // years
    std::int32_t &RenteVastPeriode() { return f.ToetsRVPMaanden; } // months
    double &PremieLevensverzekering() { return f.PremieVerzekeringenPerJaar; }
    double &KredietlimietClient() { return f.DoorlopendKredietClient; }
    double &KredietlimietPartner() { return f.DoorlopendKredietPartner; }
    double &KredietlastClient() { return f.LastenKredietenClient; }   // per month
    double &KredietlastPartner() { return f.LastenKredietenPartner; } // per month
    // The given execution value is the collateral value.
    bool &GebruikExecutiewaarde() { return f.ExecutiewaardeBekend; }
    // The quick calculators' "known" means: a value above 0 was entered.
    bool &ExecutiewaardeBekend() { return f.ExecutiewaardeIngevuld; }
    double &MarktwaardeNaVerbouwing() { return f.Marktwaarde; }
    // The quick calculators' market value is the value before renovation.
    double &Marktwaarde() { return f.MarktwaardeVoorVerbouwing; }
    double &KostenKoper() { return f.Kosten; } // the buyer's costs as an amount
    bool &AlleenNHGNormen() { return f.NHGNormToets; }
    bool &NHGNormenJuli() { return f.NHGNormToets; }
    bool &HeeftKoopsubsidie() { return f.Koopsubsidie; }
    double &Canon() { return f.Erfpachtcanon; } // per year
    double &Box3Deel() { return f.HypotheekBox3; }
    double &Box3Besteding() { return f.ExtraLeenbedragBox3; }
    TDateTime &Passeerdatum() { return f.Ingangsdatum; }
    std::uint8_t &SoortOnderpand() { return f.SoortWoning; }
    bool &EigenaarClient() { return f.ClientEigenaar; }
    bool &EigenaarPartner() { return f.PartnerEigenaar; }

    // ---- Results ----------------------------------------------------------------------------
    double MaxLeningOnderpand() const { return f.MaxHypotheekOnderpand; }
    double MaxLeningInkomen() const { return f.MaxHypotheekInkomen; }
    double MaxLeningExplain() const { return f.MaxHypotheek; }
    double MaxLeningGHF() const { return f.MaxHypotheekScenario; } // under the code of conduct
    double RenteAnnuiteit() const { return f.Toetsrente; }
    double AflossingsvrijBasis() const { return f.AflossingsvrijAandeel; }

private:
    BlackboxMaximaalT &f;
};
