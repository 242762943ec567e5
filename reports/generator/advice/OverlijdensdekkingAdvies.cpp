#include "reports/generator/advice/OverlijdensdekkingAdvies.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/maximum/ValidatieInvoerVuller.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKlantProfiel.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/KlantProfielTeksten.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <QVariant>

#include <exception>

QString OverlijdensdekkingAdviesTekst(const OverlijdensdekkingAdviesT &anAdvies)
{
    if (!anAdvies.Vereist || anAdvies.Vereist->Bedrag <= 0)
        return {};
    const VereisteOverlijdensdekkingT &v = *anAdvies.Vereist;
    QString levens;
    if (!anAdvies.HeeftPartner)
        levens = QStringLiteral("op uw leven");
    else if (v.BeideLevens)
        levens = QStringLiteral("op beide levens");
    else
        levens = QStringLiteral("op het leven van de eerste aanvrager");
    QString tekst = QStringLiteral("Uw geldverstrekker vraagt bij deze hypotheek een overlijdensrisicodekking van ") +
                    FormatBedragKaal(true, true, v.Bedrag) + QLatin1Char(' ') + levens + QStringLiteral(". ");
    if (v.DekkingClient > 0 || v.DekkingPartner > 0)
        return tekst + QStringLiteral("De overlijdensrisicoverzekering die wij u daarvoor adviseren, staat hieronder.");
    tekst += QStringLiteral("Wij adviseren u geen overlijdensrisicoverzekering. ");
    if (anAdvies.Reden.isEmpty())
        return tekst + QStringLiteral("Een reden daarvoor is in dit advies niet vastgelegd.");
    return tekst + QStringLiteral("Onze reden: ") + anAdvies.Reden;
}

int ValidatieMaatschappij(const HypotheekBerekeningItemDataT &anItem)
{
    const LeningdeelArrayFieldT &delen = anItem.HypotheekConstructie.getHypConstructie().LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const QString code = delen.getItems(i).Arrangement.getValue();
        if (code.isEmpty())
            continue;
        if (const auto product = TMijDB::Instance().Controller().GetHypotheekVerkort(code))
            return product->maatschappijGUID;
        break;
    }
    return GeselecteerdeLeningMaatschappij();
}

std::optional<VereisteOverlijdensdekkingT> ProgrammaVereisteOverlijdensdekking(HypotheekBerekeningItemDataT &anItem,
                                                                               const HuidigeSituatieFieldT &aSituatie)
{
    try {
        const int maatschappij = ValidatieMaatschappij(anItem);
        if (maatschappij == 0)
            return std::nullopt;
        const BlackboxMaatschappijP lener = TMijDB::Instance().Controller().GetMaatschappij(maatschappij);
        BlackboxHypotheekValidatieT *validatie = lener ? BlackboxHypotheekValidatieT::getValidatieVan(*lener) : nullptr;
        if (!validatie)
            return std::nullopt;
        VulValidatieInvoer(&anItem, &aSituatie, validatie, anItem.ArrangementId.getValue(), false, maatschappij);
        validatie->ValideerHypotheek();
        const auto bedrag = [](double aWaarde) { return ValidatieInvoerT::isOpgegeven(aWaarde) ? aWaarde : 0.0; };
        return VereisteOverlijdensdekkingT{validatie->NodigeOverlijdensdekking,
                                           validatie->NodigeOverlijdensdekkingBeideLevens,
                                           bedrag(validatie->DekkingOverlijdenClient),
                                           bedrag(validatie->DekkingOverlijdenPartner)};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void FillOverlijdensdekkingAdvies(ReportGeneratorT &aGenerator, const VereisteOverlijdensdekkingBronT &aBron)
{
    OverlijdensdekkingAdviesT advies;
    const AnalyseAlgemeenFieldT &algemeen = aGenerator.Situatie().getObject().AlgemeneGegevens;
    advies.HeeftPartner = algemeen.heeftPartner();
    advies.Reden = CleanMemoText(algemeen.getAnalyseAlgemeen()
                                     .KlantProfiel.getKlantProfiel()
                                     .KlantProfielMemo.getKlantProfielMemo()
                                     .motivatieOverlijden().getValue());
    if (HypotheekBerekeningItemDataT *item = aGenerator.Item())
        advies.Vereist = aBron ? aBron(*item, aGenerator.Situatie())
                               : ProgrammaVereisteOverlijdensdekking(*item, aGenerator.Situatie());
    const QString tekst = OverlijdensdekkingAdviesTekst(advies);
    aGenerator.Report().SetVariable(QStringLiteral("OverlijdensdekkingAdvies"), QVariant(tekst));
    aGenerator.Report().SetVariable(QStringLiteral("HeeftOverlijdensdekkingAdvies"), QVariant(!tekst.isEmpty()));
}
