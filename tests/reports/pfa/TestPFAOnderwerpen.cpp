// The subjects that decide whether a chapter of the personal financial
// advice applies to a dossier: solar panels, products, a desired income.

#include "reports/pfa/PFAOnderwerpen.h"

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelScenarioInstellingen.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::map<QString, bool> alsKaart(const std::vector<PFAOnderwerpT> &someOnderwerpen)
{
    std::map<QString, bool> uit;
    for (const PFAOnderwerpT &o : someOnderwerpen)
        uit[o.naam] = o.aanwezig;
    return uit;
}

TEST(PFAOnderwerpen, AnEmptyDossierHasNoneOfTheSubjects)
{
    NewDossierDataT dossier;
    HypotheekBerekeningItemDataT item;
    const auto onderwerpen = alsKaart(PFAOnderwerpenVan(dossier, dossier.HuidigeSituatie, &item));
    EXPECT_EQ(onderwerpen, (std::map<QString, bool>{{QStringLiteral("Zonnepanelen"), false},
                                                    {QStringLiteral("Polissen"), false},
                                                    {QStringLiteral("GewenstNBI"), false}}));
}

TEST(PFAOnderwerpen, EachSubjectFollowsItsOwnFact)
{
    NewDossierDataT dossier;
    dossier.ZonnePanelenSpecificatie.setValue(true);
    ScenarioInstellingenDataT &overlijden =
        dossier.RisicoEnLifeCycleScenario.getObject().InstScenarioOverlijden.getObject();
    overlijden.client.getScenarioInstellingenPersoon()->GewenstNettoinkomen.setValue(2800);
    HypotheekBerekeningItemDataT item;
    auto onderwerpen = alsKaart(PFAOnderwerpenVan(dossier, dossier.HuidigeSituatie, &item));
    EXPECT_TRUE(onderwerpen[QStringLiteral("Zonnepanelen")]);
    EXPECT_TRUE(onderwerpen[QStringLiteral("GewenstNBI")]);
    EXPECT_FALSE(onderwerpen[QStringLiteral("Polissen")]);
    // Without a calculation there are no products of an advice.
    onderwerpen = alsKaart(PFAOnderwerpenVan(dossier, dossier.HuidigeSituatie, nullptr));
    EXPECT_FALSE(onderwerpen[QStringLiteral("Polissen")]);
}

} // namespace
