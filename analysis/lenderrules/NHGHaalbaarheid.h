#pragma once

// Whether the application a situation page is entering can get the national
// mortgage guarantee (NHG). The check compares the financing need with the
// market value, the NHG cost limits and the costs NHG admits, and gives the
// reason it cannot as a Dutch text (empty when it can). The pages call it
// when NHG is chosen and show a non-empty text.

#include "calculation/maximum/NormWaarden.h"

#include <QString>

class MaximaalProductDbT;

// The figures the check reads of the product database, each with its
// documented default (see NormWaarde).
struct NHGHaalbaarheidNormenT
{
    double kostengrensWoningen = NormWaarde::Standaard(NormWaarde::KostengrensNHGWoningen); // K
    double maximaleGarantie = NormWaarde::Standaard(NormWaarde::KostengrensNHGKostenKoper); // G
    double margeMarktwaarde = NormWaarde::Standaard(NormWaarde::MargeBovenMarktwaarde);     // m
    double kostenVerkrijging = NormWaarde::Standaard(NormWaarde::KostenNHG);
    // The surcharge on a new build's costs, the one the maximum's NHG norm
    // explains (0 in 2026: its price, extra work and ground lease in full).
    double kostenNieuwbouw = NormWaarde::Standaard(NormWaarde::KostenNHGNieuwbouw);

    // The figures of the product database (the process-wide one without a
    // database), each defaulted where the database lacks it.
    static NHGHaalbaarheidNormenT uit(MaximaalProductDbT *aDb = nullptr);
};

// Kinds of transaction the check knows (aSoort).
enum NHGSoortT : int
{
    nhgAankoopNieuwbouw = 1,
    nhgAankoopBestaand = 2,
    nhgOversluiten = 3,
    nhgVerhogen = 4,
    nhgTweedeHypotheek = 5,
    nhgAankoopOverig = 6,
    nhgOmzetten = 7,
};

// aTekst is emptied first. aReden: the page states a reason NHG admits
// without costs (refinancing, increase). aExtraBedrag is taken for the
// callers' sake and read by no check. A reason is given after the line
// "Deze aanvraag is zeer waarschijnlijk niet mogelijk met NHG vanwege de
// volgende reden:".
void ToetsNHGHaalbaarheid(int aSoort, bool aReden, QString &aTekst, double aFinancieringsbehoefte,
                          double aKoopsom, double aMarktwaarde, double aKwaliteitsverbetering,
                          double aAfkoopErfpacht, double aHuidigeSchuld, double aOverigeKosten,
                          double aAfkoopExPartner, double aExtraBedrag, double aRestschuld,
                          const NHGHaalbaarheidNormenT &aNormen);

// The same on the figures of the process-wide product database.
void ToetsNHGHaalbaarheid(int aSoort, bool aReden, QString &aTekst, double aFinancieringsbehoefte,
                          double aKoopsom, double aMarktwaarde, double aKwaliteitsverbetering,
                          double aAfkoopErfpacht, double aHuidigeSchuld, double aOverigeKosten,
                          double aAfkoopExPartner, double aExtraBedrag, double aRestschuld);
