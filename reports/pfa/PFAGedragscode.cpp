#include "reports/pfa/PFAGedragscode.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "model/ModelBerekeningItem.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/variables/DocVarBasis.h"

#include <QVariant>

bool GedragscodeGrenzenT::inkomenBindt() const
{
    return inkomen > 0.0 && (waarde <= 0.0 || inkomen <= waarde);
}

double GedragscodeGrenzenT::grens() const
{
    return inkomenBindt() ? inkomen : waarde;
}

std::optional<GedragscodeGrenzenT> GedragscodeGrenzen(const MaximaalCalculationResultT &aUitkomst, double aLening)
{
    GedragscodeGrenzenT g;
    g.lening = aLening;
    g.inkomen = std::max(0.0, aUitkomst.MaxHypotheekInkomen);
    // The code's limit at the value: the market value with a residual debt
    // financed along, the figure the construction's norm page tests.
    g.waarde = std::max(0.0, aUitkomst.MaxHypotheekMarktwaardeInclRestschuld);
    if (g.inkomen <= 0.0 && g.waarde <= 0.0)
        return std::nullopt;
    return g;
}

QString GedragscodeGrensZin(const GedragscodeGrenzenT &aGrenzen)
{
    const bool inkomen = aGrenzen.inkomenBindt();
    const QString bindt = inkomen ? QStringLiteral("bij uw inkomen") : QStringLiteral("bij de waarde van uw woning");
    QString zin = QStringLiteral("De grens die de Gedragscode voor u stelt, is die %1: een hypotheek tot %2.")
                      .arg(bindt, DocVarBasisT::BedragTekst(aGrenzen.grens()));
    const double ander = inkomen ? aGrenzen.waarde : aGrenzen.inkomen;
    if (ander > 0.0)
        zin += QStringLiteral(" %1 noemt de Gedragscode een hypotheek tot %2 verantwoord.")
                   .arg(inkomen ? QStringLiteral("Bij de waarde van uw woning") : QStringLiteral("Bij uw inkomen"),
                        DocVarBasisT::BedragTekst(ander));
    return zin;
}

void ZetPFAGedragscode(ReportT &aReport, HuidigeSituatieFieldT &aSituatie, HypotheekBerekeningItemDataT &anItem)
{
    std::optional<GedragscodeGrenzenT> grenzen;
    if (const std::unique_ptr<MaximaalCalculationResultT> uitkomst =
            NormtoetsUitkomst(aSituatie, anItem, anItem.ArrangementId.getValue()))
        grenzen = GedragscodeGrenzen(*uitkomst, GevraagdeHypotheek(anItem, aSituatie));
    aReport.SetVariable(QStringLiteral("PFAGedragscodeGrens"),
                        QVariant(grenzen ? GedragscodeGrensZin(*grenzen) : QString()));
    if (!grenzen)
        return;
    const bool binnen = grenzen->binnen();
    const std::pair<const char *, bool> oordelen[] = {
        {"CHFBinnen", binnen}, {"CHFAfwijking", !binnen}, {"CHFOnbekend", false}};
    for (const auto &[naam, aanwezig] : oordelen) {
        aReport.SetVariable(QStringLiteral("PFA") + QLatin1String(naam), QVariant(aanwezig));
        aReport.SetVariable(QStringLiteral("PFAGeen") + QLatin1String(naam), QVariant(!aanwezig));
    }
}
