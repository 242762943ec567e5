#include "reports/generator/advice/AegonAVRVariabelen.h"

#include "calculation/engine/CalculationResults.h"
#include "calculation/engine/CalculationYearResults.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBerekeningItemBuren.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/AegonVariabelen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"
#include "reports/variables/DocVarSets.h"

#include <exception>
#include <vector>

namespace {

bool avrSetIn(const QString &aWaarde, const char *anEen, const char *anAnder)
{
    return aWaarde == QLatin1String(anEen) || aWaarde == QLatin1String(anAnder);
}

// The AEGON account of the loan parts 1 to 5 (the last one found) with its
// loan part's number and arrangement.
struct AvrSetRekeningT
{
    const BeleggingsrekeningDataT *rekening = nullptr;
    int nummer = 0;
    QString arrangement;
};

QString avrSetProgrammaProductNaam(const QString &anArrangement)
{
    try {
        const auto product = TMijDB::Instance().Controller().GetHypotheekBlackbox(anArrangement);
        return product ? product->naam : QString();
    } catch (const std::exception &) {
        return QString();
    }
}

std::function<QString(const QString &)> &avrSetProductNaamBron()
{
    static std::function<QString(const QString &)> bron = avrSetProgrammaProductNaam;
    return bron;
}

AvrSetRekeningT avrSetZoekRekening(HypotheekBerekeningItemDataT *anItem)
{
    AvrSetRekeningT r;
    if (anItem == nullptr)
        return r;
    HypConstructieItemDataT &c = anItem->HypotheekConstructie.getHypConstructie();
    for (int i = 0; i < c.LeningDelen.getCount() && i < 5; ++i) {
        const LeningdeelDataT &d = c.LeningDelen.getItems(i);
        if (d.Arrangement.getValue().isEmpty())
            continue;
        const BeleggingsrekeningDataT &b = d.BelegingsRekening.getBeleggingsrekening();
        if (b.Product.getValue() == ConstantenT::CodeBeleggingsRekeningAegon) {
            r.rekening = &b;
            r.nummer = i + 1;
            r.arrangement = d.Arrangement.getValue();
        }
    }
    return r;
}

} // namespace

void SetAegonLeningProductNaamBron(std::function<QString(const QString &anArrangement)> aBron)
{
    avrSetProductNaamBron() = aBron ? std::move(aBron) : avrSetProgrammaProductNaam;
}

void FillAegonAVRVariables(ReportGeneratorT &aGenerator, int /*aPositie*/, LeningdeelDataT *aLeningdeel,
                           const GemengdeVerzekeringDataT *aPolis)
{
    DocVarAegonAVRT *set = aGenerator.DocVar().PrepareAegonAVR();
    if (set == nullptr)
        return;
    DocVarAegonAVRT &s = *set;
    bool leven = false;
    if (aLeningdeel != nullptr) {
        const QString arrangement = aLeningdeel->Arrangement.getValue();
        leven = AegonLevenArrangement(arrangement);
        s.BelHypotheekaanwezig = avrSetIn(arrangement, "AEGBEL", "AEGBELoff");
        if (s.BelHypotheekaanwezig)
            s.Productnaam.clear();
        s.USHAanwezig = AegonSpaarArrangement(arrangement);
    } else {
        s.Productnaam.clear();
    }
    const bool llh = aPolis != nullptr && aPolis->Product.getValue() == QLatin1String("AEGLLH");
    const bool alsAanwezig = aGenerator.Heeft(QStringLiteral("DocVarAegonAVRIfExist"));
    if (!alsAanwezig && !aGenerator.Heeft(QStringLiteral("DocVarAegonAVR")))
        return;

    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    const AvrSetRekeningT gevonden = avrSetZoekRekening(item);
    if (gevonden.rekening != nullptr)
        s.LeningdeelNummer = gevonden.nummer;
    if (alsAanwezig && gevonden.rekening == nullptr) {
        s.AVRAanwezig = false;
        s.Filled = true;
        return;
    }
    if (aLeningdeel == nullptr) {
        s.Productnaam = QStringLiteral("hypotheek");
        s.LeningdeelNummer = 0;
    } else if (gevonden.rekening != nullptr) {
        const auto &bron = avrSetProductNaamBron();
        s.Productnaam = bron ? bron(gevonden.arrangement) : QString();
    }

    if (item != nullptr) {
        const ProfielDataT &p = item->Profiel.getProfiel();
        s.Vraag1 = p.AegonQ1.getValue();
        s.Vraag2 = p.AegonQ2.getValue();
        s.Vraag3 = p.AegonQ3.getValue();
        s.Vraag4 = p.AegonQ4.getValue();
        s.Vraag5 = p.AegonQ5.getValue();
        s.Vraag6 = p.AegonQ6.getValue();
        s.Vraag7 = p.AegonQ7.getValue();
        s.Puntentotaal = p.PuntenAantal.getValue();
        s.BeleggingsProfiel = AegonBeleggingsProfiel(s.Puntentotaal);
    }
    if (gevonden.rekening == nullptr) {
        s.Filled = true;
        return;
    }
    const BeleggingsrekeningDataT &rekening = *gevonden.rekening;
    const ExtraStortingenFieldT &extra = rekening.ExtraStortingen;
    const QString rentekorting = BeleggingsrekeningDataT::rentekortingOmschrijving();
    double rk = 0;
    double em = 0;
    for (int i = 0; i < extra.getCount(); ++i) {
        const ExtraStortingDataT &e = extra.getExtraStortingen(i);
        if (e.OpnameStorting.getValue() == 1)
            continue;
        if (e.Omschrijving.getValue() == rentekorting)
            rk = e.Bedrag.getValue();
        else if (e.Termijn.getValue() == 0)
            em = e.Bedrag.getValue();
    }
    s.RedenRentekorting = rk > 0;
    s.b_Rentekorting = rk > 0 ? rk : 0;
    if (!(s.BelHypotheekaanwezig || ((llh || leven) && rk > 0))) {
        s.AVRAanwezig = false;
        s.Filled = true;
        return;
    }
    s.AVRAanwezig = true;

    // Deposits and withdrawals other than the starting and monthly ones.
    s.ExtraStorting = false;
    s.ExtraOpnames = false;
    s.PeriodiekeStortingJaNee = false;
    s.b_Doelkapitaal = rekening.Einddoel.getValue();
    s.Looptijd = rekening.Looptijd.getValue() + (rekening.LooptijdInMnd.getValue() >= 1 ? 1 : 0);
    s.Rendement = rekening.Rente.getValue();
    s.c_aanvangststorting = 0;
    double stortingen = 0;
    double opnames = 0;
    bool eenmaligGezien = false;
    std::vector<AegonAVRBetalingT> periodiek;
    for (int i = 0; i < extra.getCount(); ++i) {
        const ExtraStortingDataT &e = extra.getExtraStortingen(i);
        const bool storting = e.OpnameStorting.getValue() == 0;
        const bool eenmalig = e.Termijn.getValue() == 0;
        if (storting && !eenmalig)
            periodiek.push_back({e.Bedrag.getValue(), e.Termijn.getValue(), e.BeginDatum.getValue(),
                                 e.EindDatum.getValue()});
        const QString omschrijving = e.Omschrijving.getValue();
        if (omschrijving == QLatin1String("Aanvangstorting") || omschrijving == QLatin1String("Maandelijks"))
            continue;
        if (storting) {
            s.ExtraStorting = true;
            if (eenmalig) {
                stortingen += e.Bedrag.getValue();
                s.c_aanvangststorting += e.Bedrag.getValue();
                eenmaligGezien = true;
            } else {
                s.PeriodiekeStortingJaNee = true;
                s.c_Periodiekestorting = e.Bedrag.getValue();
                s.Termijn = e.Termijn.getDisplayName();
            }
        } else {
            s.ExtraOpnames = true;
            if (eenmalig) {
                opnames += e.Bedrag.getValue();
                eenmaligGezien = true;
            }
        }
    }
    s.TekstPeriodiekbetaling = AegonAVRBetalingsTekst(periodiek);

    if (rk > 0 || eenmaligGezien || em > 0) {
        s.EenmaligebetalingAanwezig = true;
        s.TotaalPropositieAanwezig = rk > 0;
        if (rk > 0)
            s.b_TotaalPropositie = rk;
        const double netto = stortingen - opnames;
        s.TotaalEenmaligeInlegAanwezig = netto > 0;
        s.TotaalregelEenmaligeInlegnodig = rk > 0 && netto > 0;
        s.b_TotaalEenmaligeInleg = netto;
        s.b_TotaalEenmaligeBetaling = rk + netto;
    } else {
        s.EenmaligebetalingAanwezig = false;
    }
    s.TekstBeleggingsprofiel = AegonAVRProfielTekst(rekening.Einddoel.getValue(), s.Puntentotaal,
                                                    item != nullptr && item->isNHG(), rekening.Rente.getValue());
    s.TekstToelichting = AegonAVRToelichting(rk);
    s.Filled = true;
}

void FillAegonAVRTable(ReportGeneratorT &aGenerator, const CalculationResultsT &someResultaten)
{
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (item == nullptr)
        return;
    HypConstructieItemDataT &c = item->HypotheekConstructie.getHypConstructie();
    const BeleggingsrekeningDataT *rekening = nullptr;
    for (int i = 0; i < c.LeningDelen.getCount() && i < 3; ++i) {
        const BeleggingsrekeningDataT &b = c.LeningDelen.getItems(i).BelegingsRekening.getBeleggingsrekening();
        if (b.Product.getValue() == ConstantenT::CodeBeleggingsRekeningAegon)
            rekening = &b;
    }
    if (const BeleggingsrekeningDataT &eigen = c.BelegingsRekening.getBeleggingsrekening();
        eigen.Product.getValue() == ConstantenT::CodeBeleggingsRekeningAegon)
        rekening = &eigen;
    if (rekening == nullptr)
        return;

    // One-off deposits start the sum; each year adds the periodic ones.
    double eenmalig = 0;
    double perJaar = 0;
    const ExtraStortingenFieldT &extra = rekening->ExtraStortingen;
    for (int i = 0; i < extra.getCount(); ++i) {
        const ExtraStortingDataT &e = extra.getExtraStortingen(i);
        const QString omschrijving = e.Omschrijving.getValue();
        if (e.OpnameStorting.getValue() != 0 || omschrijving == QLatin1String("Aanvangstorting") ||
            omschrijving == QLatin1String("Maandelijks"))
            continue;
        if (e.Termijn.getValue() == 0)
            eenmalig += e.Bedrag.getValue();
        else
            perJaar = e.getBedragPerJaar();
    }
    std::vector<double> waarden;
    for (int i = 0; i < someResultaten.getYearCount(); ++i)
        waarden.push_back(someResultaten.getYears(i).getAmount(13, ResultaatPersoonT::Beide));
    const int laatste = rekening->Looptijd.getValue() + (rekening->LooptijdInMnd.getValue() >= 1 ? 1 : 0);
    const AegonAVRTabelT tabel = AegonAVRTabel(eenmalig, perJaar, laatste, waarden);
    const auto zet = [&](const char *aBladwijzer, const QString &aTekst) {
        const QString naam = QString::fromLatin1(aBladwijzer);
        if (aGenerator.Heeft(naam))
            aGenerator.Report().SetBookmarkText(naam, aTekst);
    };
    zet("AEAVRtabel2kolom1", tabel.jaren);
    zet("AEAVRtabel2kolom3", tabel.stortingen);
    zet("AEAVRtabel2kolom5", tabel.waarden);
}
