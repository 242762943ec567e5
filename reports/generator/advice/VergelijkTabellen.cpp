#include "reports/generator/advice/VergelijkTabellen.h"

#include "core/base/Exceptions.h"
#include "model/ModelDossier.h"
#include "reports/documents/comparison/ScenarioUitvoer.h"
#include "reports/documents/comparison/VergelijkerHandler.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/tables/ConstructieDiffTable.h"

#include <QString>

#include <array>
#include <functional>
#include <utility>

namespace {

const QString kVtAdviesBladwijzer = QStringLiteral("vergelijkAdviesTable");

// The list the tables are built from: the one handed over, else one built
// now when the template asks for the comparison; none otherwise.
const ScenarioUitvoerLijstT *vtLijst(ReportGeneratorT &aGenerator, const VergelijkLijstBouwerT &aBouwer)
{
    if (aGenerator.VergelijkLijst)
        return aGenerator.VergelijkLijst;
    if (!aGenerator.Heeft(kVtAdviesBladwijzer))
        return nullptr;
    NewDossierDataT *dossier = aGenerator.DossierRoot();
    if (!dossier || dossier->Scenarios.getCount() == 0)
        return nullptr;
    QList<int> posities;
    for (int i = 0; i < dossier->Scenarios.getCount(); ++i)
        posities << i;
    try {
        aGenerator.EigenVergelijkLijst = aBouwer(*dossier, posities);
    } catch (const ETarvoError &e) {
        aGenerator.Meldingen().Waarschuwing(
            QStringLiteral("De vergelijking van de berekeningen kon niet worden gemaakt: ") + e.message());
        return nullptr;
    }
    aGenerator.VergelijkLijst = aGenerator.EigenVergelijkLijst.get();
    return aGenerator.VergelijkLijst;
}

} // namespace

VergelijkLijstBouwerT ProgrammaVergelijkLijstBouwer()
{
    return [](NewDossierDataT &aDossier, const QList<int> &anIndexes) {
        VergelijkerHandlerT handler;
        return handler.buildListForCalculations(aDossier, anIndexes);
    };
}

void InsertVergelijkTables(ReportGeneratorT &aGenerator, const VergelijkLijstBouwerT &aBouwer)
{
    const ScenarioUitvoerLijstT *lijst = vtLijst(aGenerator, aBouwer);
    if (!lijst || lijst->Scenarios.empty())
        return;
    using BouwerT = ReportT::TablePtr (*)(const ScenarioUitvoerLijstT &);
    const std::array<std::pair<const char *, BouwerT>, 6> voorMotivatie = {{
        {"vergelijkLastenOverzichtTable", &BuildVergelijkLastenOverzichtTable},
        {"vergelijkLastenOverzichtTotaalTable", &BuildVergelijkLastenOverzichtTotaalTable},
        {"vergelijkLeningdelenTable", &BuildVergelijkLeningdelenTable},
        {"vergelijkKredietenTable", &BuildVergelijkKredietenTable},
        {"vergelijkAdviesTable", &BuildVergelijkAdviesTable},
        {"vergelijkAlgemeenTable", &BuildVergelijkAlgemeenTable},
    }};
    ReportT &rapport = aGenerator.Report();
    // A table is built only for a bookmark the template has.
    auto plaats = [&rapport](const char *aBladwijzer, const std::function<ReportT::TablePtr()> &aBouw) {
        const QString bladwijzer = QString::fromUtf8(aBladwijzer);
        if (rapport.Contains(bladwijzer))
            rapport.InsertTable(bladwijzer, aBouw().get(), true, 0);
    };
    for (const auto &[bladwijzer, bouwer] : voorMotivatie)
        plaats(bladwijzer, [&, b = bouwer] { return b(*lijst); });
    plaats("vergelijkMotivatieTable", [&] { return BuildVergelijkMotivatieTable(aGenerator.VergelijkTekst()); });
    plaats("vergelijkZachteCriteriaDiffTable", [&] { return BuildVergelijkZachteCriteriaTable(*lijst); });
}
