// The selection criteria of an arrangement against the user's wishes.

#include "calculation/maximum/Selectiecriteria.h"

#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "core/catalogue/LoanEnums.h"

#include <algorithm>

namespace {

using enumeration_tables::kAflossingsVrijTable;
using enumeration_tables::kBoetevrijAflossenTable;
using enumeration_tables::kDoorgeefRegelingTable;
using enumeration_tables::kEuriborRenteTable;
using enumeration_tables::kOrvVerplichtTable;
using enumeration_tables::kPasseerRenteTable;
using enumeration_tables::kRenteMiddelingTable;
using enumeration_tables::kRenteOpslagTable;
using enumeration_tables::kVerhuisRegelingTable;
using enumeration_tables::kVerlengingOfferteTable;

// Extension of the offer: "Verlengen met kosten, zonder afname-verplichting"
// is met by every stated value.
constexpr CriteriumWensT kVerlengingWensen[] = {
    {6, {}, true},
    {4, {4}},
    {5, {4, 5}},
    {7, {4, 7}},
};

// The passing rate: a wish for one kind of rate is met by every combination
// that holds it.
constexpr CriteriumWensT kPasseerWensen[] = {
    {4, {4, 7, 8, 10}}, {5, {5, 7, 9, 10}}, {6, {6, 8, 9, 10}}, {7, {7, 10}},
    {8, {8, 10}},       {9, {9, 10}},       {10, {10}},
};

using A = ArrangementCriteriumT;
using R = CriteriumRegelT;

const SelectiecriteriumT kCriteria[] = {
    {A::Offerteverlenging, "Mogelijkheid Verlenging Offerte", 1, R::Lijst, kVerlengingWensen,
     kVerlengingOfferteTable, false},
    {A::Renteopslag, "Mogelijkheid RenteOpslag", 1, R::Gelijk, {}, kRenteOpslagTable, false},
    {A::Verhuisregeling, "Mogelijkheid VerhuisRegeling", 1, R::Gelijk, {}, kVerhuisRegelingTable, false},
    {A::Meeneemregeling, "Mogelijkheid DoorgeefRegeling", 1, R::Gelijk, {}, kDoorgeefRegelingTable, false},
    {A::Passantenrente, "Mogelijkheid PasseerRente", 1, R::Lijst, kPasseerWensen, kPasseerRenteTable, false},
    {A::Euriborkoppeling, "Mogelijkheid Koppeling Euribor-rente", 1, R::Minstens, {}, kEuriborRenteTable, false},
    {A::BoetevrijAflossen, "Mogelijkheid Boetevrij Aflossen", 1, R::Minstens, {}, kBoetevrijAflossenTable, false},
    {A::Rentemiddeling, "Mogelijkheid Rentemiddeling", 4, R::Minstens, {}, kRenteMiddelingTable, false},
    {A::ORVVerplicht, "Verplichting OverlijdensRisicoVerzekering", 1, R::Minstens, {}, kOrvVerplichtTable, true},
    {A::Aflossingsvrij, "Mogelijkheid Aflossingsvrij", 1, R::Minstens, {}, kAflossingsVrijTable, true},
};

const QString kGroen = QStringLiteral(
    "<tr valign=\"top\"\"><td><li></td><td style=\"color: green;\">%MZW1% komt overeen met uw "
    "keuze%MZW2%.</li></td></tr>");
const QString kRood = QStringLiteral(
    "<tr valign=\"top\"><td><li></td><td style=\"color: red;\">%MZW1%%MZW3% komt niet overeen met uw "
    "keuze%MZW2%.</li></td></tr>");
const QString kBlauw =
    QStringLiteral("<tr valign=\"top\"><td><li></td><td style=\"color: blue;\">%MZW1% is niet bekend.</li></td></tr>");
const QString kZwart = QStringLiteral(
    "<tr valign=\"top\"><td><li></td><td style=\"color: black;\">%MZW1% is niet relevant.</li></td></tr>");

const QString kNaam = QStringLiteral("%MZW1%");
const QString kWens = QStringLiteral("%MZW2%");
const QString kArrangement = QStringLiteral("%MZW3%");

// Replaces the first occurrence of a placeholder, letter case ignored.
void vervangEerste(QString &aTekst, const QString &aPlaats, const QString &aDoor)
{
    const qsizetype i = aTekst.indexOf(aPlaats, 0, Qt::CaseInsensitive);
    if (i >= 0)
        aTekst.replace(i, aPlaats.size(), aDoor);
}

QString tussenHaakjes(const QString &aTekst)
{
    return aTekst.isEmpty() ? QString() : QStringLiteral(" (") + aTekst + QStringLiteral(")");
}

} // namespace

std::span<const SelectiecriteriumT> SelectiecriteriaTabel()
{
    return kCriteria;
}

std::optional<bool> VoldoetAanWens(const SelectiecriteriumT &aCriterium, std::uint8_t aWaarde, std::uint8_t aWens)
{
    switch (aCriterium.regel) {
    case CriteriumRegelT::Gelijk: return aWaarde == aWens;
    case CriteriumRegelT::Minstens: return aWaarde >= aWens;
    case CriteriumRegelT::Lijst: break;
    }
    for (const CriteriumWensT &rij : aCriterium.wensen) {
        if (rij.wens != aWens)
            continue;
        if (rij.altijd)
            return true;
        return aWaarde != 0 && std::find(rij.waarden.begin(), rij.waarden.end(), aWaarde) != rij.waarden.end();
    }
    return std::nullopt;
}

QString CriteriumTekst(const SelectiecriteriumT &aCriterium, std::uint8_t aCode)
{
    for (const EnumerationTableItemT &rij : aCriterium.teksten)
        if (rij.value == aCode)
            return QString::fromUtf8(rij.name);
    return QString();
}

void SelectiecriteriaRijenT::VoegCriteriumToe(bool aRelevant, CriteriumStaatT aStaat, CriteriumStaatT aTerugval,
                                              const QString &aNaam, const QString &anArrangementTekst,
                                              const QString &aWensTekst)
{
    const CriteriumStaatT staat = aRelevant ? aStaat : aTerugval;
    QString rij;
    QString *lijst = nullptr;
    switch (staat) {
    case CriteriumStaatT::Overeen:
        rij = kGroen;
        lijst = &fGroen;
        if (aRelevant)
            ++fAantalOvereen;
        break;
    case CriteriumStaatT::NietOvereen:
        rij = kRood;
        lijst = &fRood;
        break;
    case CriteriumStaatT::Onbekend:
        rij = kBlauw;
        lijst = &fBlauw;
        break;
    case CriteriumStaatT::NietRelevant:
        rij = kZwart;
        lijst = &fZwart;
        break;
    }
    vervangEerste(rij, kNaam, aNaam);
    *lijst += rij;

    const QString arrangement = tussenHaakjes(anArrangementTekst);
    const QString wens = tussenHaakjes(aWensTekst);
    for (QString *rijen : {&fGroen, &fRood}) {
        vervangEerste(*rijen, kWens, wens);
        vervangEerste(*rijen, kArrangement, arrangement);
    }
}

void BlackboxMaximaalT::getSelectiecriteriaHTML(const QString &anArrangementCode,
                                                const MaximaalBerekeningT *aBerekening)
{
    // 1.
    AantalCriteria = 0;
    AantalCriteriaOvereen = 0;
    Selectiecriteria.clear();

    // 2. An arrangement that cannot be read states no values.
    if (!aBerekening || !aBerekening->ExtraSelectieCriteriaToepassen)
        return;
    std::array<std::uint8_t, std::size_t(ArrangementCriteriumT::Aantal)> waarden{};
    if (const ArrangementBlackboxP arrangement = productDb().arrangement(anArrangementCode))
        waarden = arrangement->criteria;

    // 3. and 4.
    SelectiecriteriaRijenT rijen;
    for (const SelectiecriteriumT &criterium : SelectiecriteriaTabel()) {
        if (criterium.alleenZonderNHG && aBerekening->NHG)
            continue;
        const auto index = std::size_t(criterium.criterium);
        const std::uint8_t waarde = waarden[index];
        const std::uint8_t wens = aBerekening->ZachteCriteria[index];
        const bool geenVoorkeur = wens == criterium.geenVoorkeur;
        const QString naam = QString::fromUtf8(criterium.naam);
        const QString waardeTekst = CriteriumTekst(criterium, waarde);
        const QString wensTekst = CriteriumTekst(criterium, wens);
        if (waarde == 0) {
            rijen.VoegCriteriumToe(false, CriteriumStaatT::NietRelevant,
                                   geenVoorkeur ? CriteriumStaatT::NietRelevant : CriteriumStaatT::Onbekend, naam,
                                   waardeTekst, wensTekst);
            continue;
        }
        ++AantalCriteria;
        const std::optional<bool> voldoet = geenVoorkeur ? true : VoldoetAanWens(criterium, waarde, wens);
        if (!voldoet)
            continue;
        rijen.VoegCriteriumToe(true, *voldoet ? CriteriumStaatT::Overeen : CriteriumStaatT::NietOvereen,
                               CriteriumStaatT::NietRelevant, naam, waardeTekst, wensTekst);
    }
    AantalCriteriaOvereen = rijen.aantalOvereen();

    // 5.
    const bool rijenGevuld = !rijen.groen().isEmpty() || !rijen.rood().isEmpty() || !rijen.blauw().isEmpty();
    if (!rijenGevuld || (AantalCriteria <= 0 && AantalCriteriaOvereen <= 0))
        return;
    const int aantal = aBerekening->NHG ? 8 : 10;
    Selectiecriteria << QStringLiteral("<b><i><u>Selectiecriteria</u></i></b><br>") + QStringLiteral("<i>Van de ") +
                            QString::number(aantal) + QStringLiteral(" selectiecriteria zijn er ") +
                            QString::number(AantalCriteria) + QStringLiteral(" bekend en van toepassing.<br>") +
                            QStringLiteral("Hiervan voldoen er ") + QString::number(AantalCriteriaOvereen) +
                            QStringLiteral(" aan uw wensen (weergegeven in groen),<br>") +
                            QStringLiteral("en voldoen er ") +
                            QString::number(AantalCriteria - AantalCriteriaOvereen) +
                            QStringLiteral(" niet aan uw wensen (weergegeven in rood).<br>") +
                            QStringLiteral("<br></i>") + QStringLiteral("<table style=\"font-size: 12px;\">") +
                            rijen.groen() + rijen.rood() + rijen.zwart() + rijen.blauw() + QStringLiteral("</table>");
}

void BlackboxMaximaalT::getSelectiecriteriaHTML(const QString &anArrangementCode)
{
    getSelectiecriteriaHTML(anArrangementCode, Berekening ? &*Berekening : nullptr);
}
