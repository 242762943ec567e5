#include "reports/pfa/PFAUitgangspunten.h"

#include "model/ModelHuidigeSituatie.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ScenarioOverlijden.h"
#include "reports/generator/advice/ScenarioWoonlasten.h"
#include "reports/variables/DocVar.h"

#include <QStringList>

namespace {

bool pfaHeeftEenVan(const ReportGeneratorT &aGenerator, const QStringList &someNamen)
{
    for (const QString &naam : someNamen)
        if (aGenerator.Heeft(naam))
            return true;
    return false;
}

void pfaSchrijf(DocVarBasisT *aSet, const QStringList &someNamen)
{
    if (!aSet)
        return;
    for (const QString &naam : someNamen)
        aSet->FillVariable(naam);
}

} // namespace

void FillPFAScenarioUitgangspunten(ReportGeneratorT &aGenerator)
{
    if (!aGenerator.Item())
        return;
    DocVarT &v = aGenerator.DocVar();
    v.Attach(&aGenerator.Report(), aGenerator.Progress);

    if (pfaHeeftEenVan(aGenerator, {QStringLiteral("TabelSOUitgangspuntenLeningdelen"),
                                    QStringLiteral("TabelSOUitgangspuntenVerzekeringen")})) {
        DocVarPersoonT *client = v.PreparePersoonClient();
        DocVarPersoonT *partner = aGenerator.Situatie().heeftPartner() ? v.PreparePersoonPartner() : nullptr;
        FillScenarioOverlijdenUitgangspunten(aGenerator);
        const QStringList aow{QStringLiteral("b_AOWTotaal"), QStringLiteral("b_UPOAOWTotaal")};
        pfaSchrijf(client, aow);
        pfaSchrijf(partner, aow);
    }
    if (pfaHeeftEenVan(aGenerator, {QStringLiteral("ScenarioZAOuitgangspuntenClient"),
                                    QStringLiteral("ScenarioZAOuitgangspuntenPartner")})) {
        FillScenarioZAOUitgangspunten(aGenerator);
        pfaSchrijf(&v, {QStringLiteral("ZAOHeeftZAOObjectClient"), QStringLiteral("ZAOHeeftZAOObjectPartner"),
                        QStringLiteral("ZAOStartJaarAOClient"), QStringLiteral("ZAOStartJaarAOPartner"),
                        QStringLiteral("ZAOArbeidsverledenClient"), QStringLiteral("ZAOArbeidsverledenPartner")});
    }
    if (pfaHeeftEenVan(aGenerator, {QStringLiteral("ScenarioWWClientOverzicht"),
                                    QStringLiteral("ScenarioWWPartnerOverzicht")})) {
        FillScenarioWWUitgangspunten(aGenerator);
        pfaSchrijf(&v, {QStringLiteral("WWHeeftWWObjectClient"), QStringLiteral("WWHeeftWWObjectPartner")});
    }
}
