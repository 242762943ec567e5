// Page C.2's two help panels: the help values beside the rate list and the
// residual-debt help of the residual-debt loan part.

#include "pages/construction/LeningdeelPage.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/maximum/MaximaalProductDb.h"
#include "calculation/maximum/NormWaarden.h"
#include "core/base/Numbers.h"
#include "model/FinancieringsOverzicht.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelOnderpand.h"
#include "pages/construction/ConstructieVragen.h"
#include "pages/mortgage/financing/common/NHGGrenzen.h"
#include "ui/adapters/ControlAdapters.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace {

QString hulpBedrag(double aBedrag)
{
    return FormatBedragKaal(true, true, aBedrag);
}

// A percentage of the page rounded to 4 significant digits, written with 2
// decimals, in Dutch whatever the system's language ("63,95").
QString hulpPercentage(double aPercentage)
{
    return FixedText(QString::number(aPercentage, 'g', 4).toDouble(), 2);
}

// The help lines name a value, then tabs, then " = " and the amount. Tab
// stops of the font's default width put the "=" of a long name a stop
// further than a short name's and push the line past a narrow memo, where
// it breaks; one stop just past the longest name lines every "=" up and
// keeps each line whole.
void lijnUitNaNaam(QPlainTextEdit &aMemo, const QStringList &someRegels)
{
    const QFontMetricsF maat(aMemo.font());
    qreal naam = 0;
    for (const QString &regel : someRegels)
        if (const qsizetype tab = regel.indexOf(QLatin1Char('\t')); tab > 0)
            naam = std::max(naam, maat.horizontalAdvance(regel.left(tab)));
    if (naam <= 0)
        return;
    const qreal stop = naam + maat.horizontalAdvance(QStringLiteral("  "));
    QTextOption optie = aMemo.document()->defaultTextOption();
    // A second tab after a name goes to the stop right after it.
    optie.setTabs({QTextOption::Tab(stop, QTextOption::LeftTab), QTextOption::Tab(stop + 1, QTextOption::LeftTab)});
    aMemo.document()->setDefaultTextOption(optie);
}

// The value of the home under NHG, by the kind of the calculation.
double nhgWoningwaarde(HypotheekBerekeningItemDataT &aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie)
{
    if (!aHuidigeSituatie)
        return 0;
    const HSKoopFieldT &koop = aHuidigeSituatie->getHuidigeSituatie().getHuidigeWoonsituatie().Koop;
    const OnderpandItemDataT &onderpand = aHuidigeSituatie->getOnderpandGegevens().getOnderpand().getOnderpandItem();
    switch (aBerekening.SoortScenario.getValue()) {
    case 0: {
        const NieuwbouwDataT &n = aBerekening.AankoopNieuwbouw.getNieuwbouw();
        return BlackboxHypotheekValidatieT::somKosten(onderpand.Erfpacht.getValue(), n.BedragAfkoopErfpacht.getValue(),
                                                      n.Meerwerk.getValue() + n.VolumeMeerwerk.getValue(),
                                                      n.Aanneemsom.getValue());
    }
    case 1:
        return BlackboxHypotheekValidatieT::somKosten(
            false, 0, aBerekening.AankoopBestaandeBouw.getBestaandeBouw().Verbouwingskosten.getValue(),
            onderpand.VVW.getValue());
    case 2:
        return BlackboxHypotheekValidatieT::somKosten(
            false, 0, aBerekening.TweedeHypotheek.getTweedeHypotheek().Verbouwingsbedrag.getValue(), koop.VVW.getValue());
    case 3:
        return BlackboxHypotheekValidatieT::somKosten(
            false, 0, aBerekening.Verhogen.getVerhogen().Verbouwingsbedrag.getValue(), koop.VVW.getValue());
    case 4:
        return BlackboxHypotheekValidatieT::somKosten(
            false, 0, aBerekening.Oversluiten.getOversluiten().Verbouwingsbedrag.getValue(), koop.VVW.getValue());
    default:
        return 0;
    }
}

} // namespace

std::optional<RestschuldWoonlastT> ProgrammaRestschuldWoonlast(HuidigeSituatieFieldT &aHuidigeSituatie,
                                                               HypotheekBerekeningItemDataT &aBerekening,
                                                               int aMaatschappij)
{
    // A test that cannot run (a dossier it cannot read) gives no result, as
    // a refused one does: the help then says the term cannot be worked out.
    try {
        std::unique_ptr<MaximaalCalculationResultT> resultaat;
        {
            // The loan-part page's flags: all lenders' reading, with partner,
            // the entered premiums.
            const std::unique_ptr<MaximaleHypotheekCalculationT> berekening =
                MaximaleHypotheekCalculationT::Create(aHuidigeSituatie, aBerekening, true, false, false);
            resultaat =
                berekening->BerekenRestschuldVoorMaatschappij(aMaatschappij, aBerekening.ArrangementId.getValue());
        }
        if (!resultaat)
            return std::nullopt;
        return RestschuldWoonlastT{resultaat->MaximaleWoonlast,
                                   MaximaleHypotheekCalculationT::getVerbruikteWoonlast(
                                       aHuidigeSituatie, aBerekening, resultaat->WoonquoteGebruikt)};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void LeningdeelPageControllerT::VulHulpwaarden()
{
    if (!fBerekening)
        return;
    LeningdeelViewPlaneT &p = Plane();
    QStringList links;
    QStringList rechts;
    // The whole loan by box, a ported part in the box it is in, as M.1 and
    // the documents split it: beside "Totale hypotheek" the boxes add up.
    const FinancieringsOverzichtT::BoxSplitsingT boxen =
        fBerekening->getFinancieringsOverzicht().boxSplitsing(fBerekening->getHypotheekbedrag(), bedragBox3Berekening());
    links << QStringLiteral("Totaal box 1\t\t = ") + hulpBedrag(boxen.box1)
          << QStringLiteral("Totaal box 3\t\t = ") + hulpBedrag(boxen.box3);
    if (fBerekening->getScenariosVervolg().HypotheekMeeverhuizen.getValue() && fHuidigeSituatie)
        links << QStringLiteral("Totale hypotheek\t\t = ") + hulpBedrag(fBerekening->getTotaleHypotheekFT(*fHuidigeSituatie));
    const bool nhg = fBerekening->isNHG();
    if (nhg) {
        const double waarde = nhgWoningwaarde(*fBerekening, fHuidigeSituatie);
        links << QString() << QStringLiteral("Waarde van de woning\t = ") + hulpBedrag(waarde)
              << QStringLiteral("50% waarde woning   \t = ") + hulpBedrag(waarde * 0.5);
        // The most the loan may be on the market value: the maximum's own
        // rule, with only the money spent on energy saving above the value,
        // on the value the financing page gives now (the figure the maximum
        // page left behind is stale once the extra work changes).
        const double marktwaarde = fHuidigeSituatie ? fBerekening->getMarktwaarde(*fHuidigeSituatie) : 0.0;
        if (marktwaarde > 0)
            links << QStringLiteral("Leengrens marktwaarde\t = ") +
                         hulpBedrag(NormWaarde::LeengrensOpWaarde(MaximaalProductDbT::standaard(), marktwaarde,
                                                                  fBerekening->getEnergieBesparendeVoorzieningen()));
    } else {
        const double marktwaarde = fBerekening->getScenariosVervolg().Marktwaarde.getValue();
        links << QStringLiteral("Marktwaarde  \t\t = ") + hulpBedrag(marktwaarde);
        if (fToonMW) {
            links << QStringLiteral("Bevoorschotting\t\t = ") + hulpPercentage(fPercMW) + QStringLiteral("% marktwaarde");
            // The rate bands, then the year's loan limit: the share of the
            // market value a loan may reach, and with energy-saving
            // measures, as the product database holds them for the year.
            const NHGGrenzenT grenzen = NHGGrenzenT::uit();
            const double factoren[] = {0.5, 0.6, 0.8, 1 + grenzen.margeMarktwaarde, 1 + grenzen.margeEnergie};
            for (const double factor : factoren) {
                const double percentage = RoundHalfEven(factor * 100);
                // Two spaces stand for the missing hundreds' digit.
                rechts << QStringLiteral("\t%1%2% MW\t = ")
                                  .arg(percentage < 100 ? QStringLiteral("  ") : QString(), QString::number(percentage))
                              + hulpBedrag(marktwaarde * factor);
            }
            // The lines stay short enough for the memo; the hover says what
            // the last two are.
            p.getForm().memRightInfo->setToolTip(
                QStringLiteral("%1% MW: de hoogste lening op de marktwaarde; %2% MW: met energiebesparende "
                               "voorzieningen.")
                    .arg(QString::number(RoundHalfEven((1 + grenzen.margeMarktwaarde) * 100)),
                         QString::number(RoundHalfEven((1 + grenzen.margeEnergie) * 100))));
        } else {
            double executiewaarde = 0;
            try {
                executiewaarde = fBerekening->ExecutiewaardeNaVerbouw(fHuidigeSituatie, fMaatschappij);
            } catch (const std::exception &) {
                executiewaarde = 0;
            }
            links << QStringLiteral("Executiewaarde  \t\t = ") + hulpBedrag(executiewaarde)
                  << QStringLiteral("Bevoorschotting\t\t = ") + hulpPercentage(fPercEW) + QStringLiteral("% EW");
            const struct
            {
                const char *tekst;
                double factor;
            } regels[] = {{"60% EW\t = ", 0.6}, {"75% EW\t = ", 0.75}, {"90% EW\t = ", 0.9}, {"110% EW\t = ", 1.1},
                          {"125% EW\t = ", 1.25}};
            for (const auto &r : regels)
                rechts << QLatin1String(r.tekst) + hulpBedrag(executiewaarde * r.factor);
        }
    }
    p.memLeftInfo->Clear();
    p.memRightInfo->Clear();
    p.memLeftInfo->SetText(links.join(QLatin1Char('\n')));
    p.memRightInfo->SetText(rechts.join(QLatin1Char('\n')));
    lijnUitNaNaam(*p.getForm().memLeftInfo, links);
    // Under NHG the left memo spans the panel; otherwise each takes half.
    TfrmLeningdeel &form = p.getForm();
    QPlainTextEdit *linksMemo = form.memLeftInfo;
    QPlainTextEdit *rechtsMemo = form.memRightInfo;
    rechtsMemo->setVisible(!nhg);
    if (auto *laag = qobject_cast<QBoxLayout *>(rechtsMemo->parentWidget()->layout())) {
        laag->setStretchFactor(linksMemo, 1);
        laag->setStretchFactor(rechtsMemo, nhg ? 0 : 1);
    }
}

void LeningdeelPageControllerT::BerekenRestschuldLooptijd()
{
    fMaxRestschuldLooptijd = -1;
    if (!fBerekening || !fHuidigeSituatie)
        return;
    LeningdeelViewPlaneT &p = Plane();
    // The page's own lender: the loan part's product.
    std::optional<RestschuldWoonlastT> woonlast;
    if (fServices.restschuldWoonlast)
        woonlast = fServices.restschuldWoonlast(*fHuidigeSituatie, *fBerekening, fMaatschappij);
    const double rente = fRVPMaanden >= 120 ? p.edtRente->GetValue() : fServices.kapitaalrente();
    const RestschuldHulpT hulp = BerekenRestschuldHulp(woonlast, fBerekening->getTeFinancierenRestschuld(), rente);
    fMaxRestschuldLooptijd = hulp.looptijd;
    QString tekst = hulp.tekst;
    p.lblrestschuld->SetCaption(tekst.replace(QLatin1Char('\r'), QLatin1Char('\n')));
}
