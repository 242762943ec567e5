#pragma once

// The inputs and outputs of a product module, one line each: type, name,
// value after a reset, and for inputs whether the setter clears the outputs
// (Wist) or only stores (Bewaart). The names are the ones the callers use;
// the few other spellings in use are aliases in VerzekeringBlackbox.h.

#define TARVO_BB_INVOER_PERSOON(X, P)                                                                             \
    X(bool, invoer##P##Verzekerd, false, Wist)                                                                    \
    X(int, invoerGeslacht##P, 0, Wist)                                                                            \
    X(TDateTime, invoerGeboorteDatum##P, 0, Wist)                                                                 \
    X(int, invoerLeeftijd##P, 0, Wist)                                                                            \
    X(QString, invoerBeroepsklasse##P, {}, Wist)                                                                  \
    X(int, invoerRookgedrag##P, 0, Wist)                                                                          \
    X(TDateTime, invoerRookStopDatum##P, 0, Wist)                                                                 \
    X(int, invoerAantalSigaretten##P, 0, Wist)                                                                    \
    X(bool, invoerPremievrijstellingAO##P, false, Wist)                                                           \
    X(bool, invoerPolisLooptdoorNaOverlijden##P, false, Wist)                                                     \
    X(int, invoerLengte##P, 0, Wist)                                                                              \
    X(int, invoerGewicht##P, 0, Wist)                                                                             \
    X(int, invoerBeroepssoort##P, 0, Wist)                                                                        \
    X(int, invoerPVI##P, 0, Wist)                                                                                 \
    X(bool, invoerDGA##P, false, Wist)                                                                            \
    X(int, invoerOpleidingsNiveau##P, 0, Wist)                                                                    \
    X(int, invoerLevensstijl##P, 0, Wist)                                                                         \
    X(bool, invoerJaarSubstitutie##P, false, Wist)                                                                \
    X(int, invoerSoortInkomen##P, 0, Wist)                                                                        \
    X(double, invoerInkomen##P, 0, Wist)                                                                          \
    X(double, invoerVermogen##P, 0, Wist)                                                                         \
    X(QString, invoerAchternaam##P, {}, Wist)                                                                     \
    X(QString, invoer##P##DekkingMethode, {}, Wist)                                                               \
    X(double, invoer##P##Bedrag, 0, Wist)                                                                         \
    X(double, invoer##P##BedragDaaltNaar, 0, Wist)                                                                \
    X(double, invoer##P##Percentage, 0, Wist)                                                                     \
    X(double, invoerExtra##P, 0, Wist)

#define TARVO_BB_INVOER(X)                                                                                        \
    TARVO_BB_INVOER_PERSOON(X, Client)                                                                            \
    TARVO_BB_INVOER_PERSOON(X, Partner)                                                                           \
    /* Term, premium and capital */                                                                               \
    X(TDateTime, invoerAanvangstDatum, 0, Wist)                                                                   \
    X(double, invoerRendement, 0, Wist)                                                                           \
    X(double, invoerRente, 0, Wist)                                                                               \
    X(double, invoerKapitaal, 0, Wist)                                                                            \
    X(double, invoerGewenstKapitaal, 0, Wist)                                                                     \
    X(double, invoerGarantieKapitaal, 0, Wist)                                                                    \
    X(double, invoerKapitaalAftrek, 0, Wist)                                                                      \
    X(int, invoerMaandenLooptijd, 0, Wist)                                                                        \
    X(int, invoerMaandenLooptijdPremieBetalen, 0, Wist)                                                           \
    X(double, invoerPremie, 0, Wist)                                                                              \
    X(int, invoerPremieTermijn, 1, Wist)                                                                          \
    X(double, invoerAanvangsStortingZonderInbreng, 0, Wist)                                                       \
    X(bool, invoerHoogLaagConstructie, false, Wist)                                                               \
    X(double, invoerPremieWissel, 0, Wist)                                                                        \
    X(int, invoerTermijnWissel, 5, Wist)                                                                          \
    X(int, invoerAantalWisselStortingen, 0, Wist)                                                                 \
    X(int, invoerDuurWisselStortingen, 0, Wist)                                                                   \
    X(double, invoerHoogLaagVerhouding, 1.0, Wist)                                                                \
    X(QString, invoerPremieSplitsing, {}, Wist)                                                                   \
    X(double, invoerPremieKorting, 0, Wist)                                                                       \
    X(bool, invoerVariabelePremie, false, Wist)                                                                   \
    X(bool, invoerPremiedemper, false, Wist)                                                                      \
    X(bool, invoerAutoBeleggingWissel, false, Wist)                                                               \
    X(double, invoerSpaarRisicoBedrag, 0, Wist)                                                                   \
    X(double, invoerExtraBedrag, 0, Wist)                                                                         \
    /* Premium deposit */                                                                                         \
    X(bool, invoerPremieDepot, false, Wist)                                                                       \
    X(int, invoerDepotSoort, 0, Wist)                                                                             \
    X(double, invoerPremieDepotBedrag, 0, Wist)                                                                   \
    X(double, invoerDepotPremie, 0, Wist)                                                                         \
    X(double, invoerPremieDepotRente, 0, Wist)                                                                    \
    X(int, invoerPremieDepotLooptijdMaanden, 0, Bewaart)                                                          \
    /* Loan */                                                                                                    \
    X(double, invoerHypotheekRente, 0, Wist)                                                                      \
    X(int, invoerRentevastperiode, 0, Wist)                                                                       \
    X(double, invoerVervolgRente, 0, Wist)                                                                        \
    X(int, invoerVervolgMaand, 0, Wist)                                                                           \
    X(double, invoerLeningBedrag, 0, Wist)                                                                        \
    X(int, invoerLeningLooptijdMaanden, 0, Wist)                                                                  \
    X(int, invoerRentevastMaanden, 0, Wist)                                                                       \
    X(bool, invoerHypotheekAanwezig, false, Wist)                                                                 \
    X(bool, invoerGekoppeldAanLening, false, Wist)                                                                \
    X(bool, invoerKEW, true, Wist)                                                                                \
    X(bool, invoerNHG, true, Wist)                                                                                \
    /* Brought-in value */                                                                                        \
    X(double, invoerIngebrachteAfkoopwaarde, 0, Wist)                                                             \
    X(bool, invoerFiscaalIngebracht, false, Wist)                                                                 \
    X(TDateTime, invoerIngangsdatumIngebracht, 0, Wist)                                                           \
    /* Further */                                                                                                 \
    X(double, invoerBelastingPercentage, 0, Wist)                                                                 \
    X(double, invoerSomWinstBijOverlijden, 0, Wist)                                                               \
    X(double, invoerVasteWinstBijOverlijden, 0, Wist)                                                             \
    X(double, invoerLeenbedragBijOverlijden, 0, Wist)                                                             \
    X(bool, invoerEenjarigRisico, false, Wist)                                                                    \
    X(int, invoerPremieSoort, 0, Wist)                                                                            \
    X(QString, invoerPolisSpecificatie, {}, Wist)                                                                 \
    X(double, invoerVermogenPercClient, 0, Wist)                                                                  \
    X(double, invoerMaxOVRBedrag, 0, Wist)                                                                        \
    X(double, invoerOverlijdensdekkingSpaardeel, 0, Wist)                                                         \
    X(bool, invoerReservewaarde, false, Wist)                                                                     \
    X(bool, invoerVerpand, false, Wist)                                                                           \
    X(int, invoerNNOptie, 0, Wist)                                                                                \
    X(bool, invoerWinstdeling, false, Wist)                                                                       \
    X(double, invoerWinstdelingPct, 0, Wist)                                                                      \
    X(bool, invoerBedrijfsSparen, false, Wist)                                                                    \
    /* Mixed insurance: the fiscal treatment as own-home capital insurance, the */                              \
    /* surrender value of an existing policy (and whether a continuation     */                              \
    /* brought it in), and a target capital asked of the insurer             */                              \
    X(bool, invoerFiscaleBehandelingKEW, false, Wist)                                                             \
    X(double, invoerBestaandePolisAfkoopwaarde, 0, Wist)                                                          \
    X(bool, invoerAfkoopwaardeDoorVoortzetting, false, Wist)                                                      \
    X(bool, invoerMetDoelkapitaal, false, Wist)                                                                   \
    X(double, invoerDoelkapitaalBedrag, 0, Wist)                                                                  \
    X(bool, invoerNetpricing, false, Wist)                                                                        \
    X(bool, invoerClausule, false, Wist)                                                                          \
    X(bool, invoerVanuitVergelijker, false, Wist)                                                                 \
    /* The fund switch the comparer sets: the module calculates with the fund   */                              \
    /* mix it was given (a guarantee product: with its guarantee fund)          */                              \
    X(bool, invoerFondsschakelaar, false, Wist)                                                                   \
    X(bool, invoerBerekeningVanuitPolis, false, Wist)                                                             \
    /* Falcon-style programs: the cost overview asked, the guarantee (PlusGarantie), */                          \
    /* the hybrid savings part with its percentage (its rate is invoerRente),       */                          \
    /* the two mortgage questions (both yes after a reset), whether an offer        */                          \
    /* document is made (the comparison clears it) and the dossier's folder name    */                          \
    X(bool, invoerKostenOverzicht, false, Wist)                                                                   \
    X(bool, invoerGarantie, false, Wist)                                                                          \
    X(double, invoerSpaardeel, 0, Wist)                                                                           \
    X(double, invoerHybridePercentage, 0, Wist)                                                                   \
    X(bool, invoerMetHypotheek1, true, Wist)                                                                      \
    X(bool, invoerMetHypotheek2, true, Wist)                                                                      \
    X(bool, invoerMaakOfferte, true, Bewaart)                                                                     \
    X(QString, invoerDossierMap, {}, Bewaart)                                                                     \
    /* Commission */                                                                                              \
    X(QString, invoerKantoor, {}, Wist)                                                                           \
    X(QString, invoerProvisieCode, {}, Wist)                                                                      \
    X(int, invoerProvisiePercentage, 0, Wist)                                                                     \
    X(int, invoerProvisieModus, 0, Wist)                                                                          \
    X(QString, invoerProvisieTekst1, {}, Wist)                                                                    \
    X(QString, invoerProvisieTekst2, {}, Wist)                                                                    \
    X(QString, invoerProvisieTekst3, {}, Wist)                                                                    \
    X(QString, invoerAfsluitprovisie, {}, Wist)                                                                   \
    X(QString, invoerDoorlopendeprovisie, {}, Wist)                                                               \
    /* The premium is asked without commission (the advice names no closing fee) */                             \
    X(bool, invoerPremieZonderProvisie, false, Wist)                                                              \
    /* Annuity block: its setters only store */                                                                   \
    X(bool, invoerLijfrente, false, Bewaart)                                                                      \
    X(TDateTime, invoerlijfrenteBegindatumOpbouw, 0, Bewaart)                                                     \
    X(TDateTime, invoerLijfrenteEinddatumOpbouw, 0, Bewaart)                                                      \
    X(TDateTime, invoerLijfrenteBeginDatumUitkering, 0, Bewaart)                                                  \
    X(TDateTime, invoerLijfrenteEindDatumUitkering, 0, Bewaart)                                                   \
    X(double, invoerLijfrenteRekenrente, 0, Bewaart)                                                              \
    X(double, invoerLijfrenteUitkering, 0, Bewaart)                                                               \
    X(int, invoerLijfrenteAantalVerz, 0, Bewaart)                                                                 \
    X(bool, invoerLijfrenteLevenslang, false, Bewaart)                                                            \
    X(int, invoerLijfrenteDuurInMaanden, 0, Bewaart)                                                              \
    X(int, invoerLijfrenteOvergangLangsLevende, 0, Bewaart)                                                       \
    X(int, invoerLijfrenteGeslacht1, 0, Bewaart)                                                                  \
    X(TDateTime, invoerLijfrenteGeboorteDatum1, 0, Bewaart)                                                       \
    X(int, invoerLijfrenteGeslacht2, 0, Bewaart)                                                                  \
    X(TDateTime, invoerLijfrenteGeboorteDatum2, 0, Bewaart)                                                       \
    X(double, invoerLijfrenteEindkapitaal, 0, Bewaart)                                                            \
    X(double, invoerLijfrenteEenmaligeInleg, 0, Bewaart)                                                          \
    X(double, invoerLijfrentePeriodiekeInleg, 0, Bewaart)                                                         \
    X(double, invoerLijfrenteStijgingUitkering, 0, Bewaart)                                                       \
    X(double, invoerLijfrentePercentageOvergang1, 0, Bewaart)                                                     \
    X(double, invoerLijfrentePercentageOvergang2, 0, Bewaart)                                                     \
    X(double, invoerLijfrenteKoopsom, 0, Bewaart)                                                                 \
    X(double, invoerLijfrenteDoelkapitaal, 0, Bewaart)                                                            \
    X(int, invoerLijfrenteSoort, 0, Bewaart)                                                                      \
    X(int, invoerLijfrenteFiscaalRegime, 0, Bewaart)                                                              \
    X(bool, invoerLijfrenteOverlijdensdekking, false, Bewaart)                                                    \
    X(int, invoerHerkomstKoopsom, 0, Bewaart)                                                                     \
    X(int, invoerHerkomstKoopsomUitkering, 0, Bewaart)                                                            \
    X(int, invoerUitkeringsTermijn, 0, Bewaart)                                                                   \
    X(int, invoerOpbouwTermijn, 0, Bewaart)                                                                      \
    X(int, invoerLijfrenteOverlijdenDekking, 0, Bewaart)

#define TARVO_BB_UITVOER(X)                                                                                       \
    X(double, uitvoerNettoMaandlast, 0)                                                                           \
    X(double, uitvoerPremie, 0)                                                                                   \
    X(double, uitvoerPremieWissel, 0)                                                                             \
    X(double, uitvoerPremieNaRentewijziging, 0)                                                                   \
    X(double, uitvoerPremieNaWissel, 0)                                                                           \
    X(double, uitvoerKapitaal, 0)                                                                                 \
    X(double, uitvoerKapitaal2, 0)                                                                                \
    X(double, uitvoerKapitaal3, 0)                                                                                \
    X(double, uitvoerAanvangsStorting, 0)                                                                         \
    X(double, uitvoerLijfrenteUitkering, 0)                                                                       \
    X(double, uitvoerLijfrenteUitkeringPessimistisch, 0)                                                          \
    X(double, uitvoerLijfrenteUitkeringStandaard, 0)                                                              \
    X(double, uitvoerLijfrenteUitkeringGemiddeld, 0)                                                              \
    X(double, uitvoerLijfrenteEindkapitaal, 0)                                                                    \
    X(double, uitvoerLijfrenteKoopsom, 0)                                                                         \
    X(double, uitvoerLijfrentePeriodiekeInleg, 0)                                                                 \
    X(double, uitvoerProductRendementGemiddeld, 0)                                                                \
    X(double, uitvoerProductRendementStandaard, 0)                                                                \
    X(double, uitvoerProductRendementKeuze, 0)                                                                    \
    X(double, uitvoerProductRendementPessimistisch, 0)                                                            \
    X(double, uitvoerDepotBedrag, 0)                                                                              \
    X(double, uitvoerDepotPremie, 0)                                                                              \
    X(int, uitvoerDepotDuurMaanden, 0)                                                                            \
    X(double, uitvoerDepotPremieHoog, 0)                                                                          \
    X(int, uitvoerDepotDuurHoogMaanden, 0)                                                                        \
    X(TDateTime, uitvoerDepotOnttrekkingStart, 0)                                                                 \
    X(int, uitvoerDepotOnttrekkingStartMaanden, 0)                                                                \
    X(double, uitvoerHoogLaagVerhouding, 1.0)                                                                     \
    X(double, uitvoerGarantieKapitaal, 0)                                                                         \
    X(double, uitvoerGarantieKapitaalClient, 0)                                                                   \
    X(double, uitvoerGarantieKapitaalPartner, 0)                                                                  \
    X(double, uitvoerRisicoPremieClient, 0)                                                                       \
    X(double, uitvoerRisicoPremiePartner, 0)                                                                      \
    X(double, uitvoerClientBedrag, 0)                                                                             \
    X(double, uitvoerPartnerBedrag, 0)                                                                            \
    X(double, uitvoerRisicoBedragClient, 0)                                                                       \
    X(double, uitvoerRisicoBedragPartner, 0)                                                                      \
    X(double, uitvoerOpslagVerz1, 0)                                                                              \
    X(double, uitvoerOpslagVerz2, 0)                                                                              \
    X(double, uitvoerKostenPRK, 0)                                                                                \
    X(double, uitvoerKostenEKS, 0)                                                                                \
    X(double, uitvoerKostenDLA, 0)                                                                                \
    X(double, uitvoerKostenPerTermijn, 0)                                                                         \
    X(double, uitvoerKostenLooptijd, 0)                                                                           \
    X(int, uitvoerMaandenLooptijd, 0)                                                                             \
    X(QString, uitvoerGeldigheidsDatum, {})                                                                       \
    X(QString, uitvoerJaarPremies, {})                                                                            \
    X(QString, uitvoerTariefcode, {})
