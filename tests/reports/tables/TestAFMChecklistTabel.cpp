// The AFM checklists in the personal financial advice: each list the adviser
// chose on RAG.1 with its questions and the answers given, nothing of a list
// not chosen, nothing at all while the advice's AFM part is not taken in.

#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelRapportKeuzes.h"
#include "model/PFAChecklisten.h"
#include "reports/tables/AFMChecklistTabel.h"
#include "reports/tables/DossierTabellen.h"

#include <gtest/gtest.h>

namespace {

class AFMChecklistTabel : public ::testing::Test
{
protected:
    RapportageAdviesDataT &rapportage() { return item.RapportageAdvies.getRapportageAdvies(); }
    // The rows as "question|answer".
    QStringList rijen()
    {
        const auto tabel = CreateTabelAFMChecklisten(situatie, item);
        QStringList uit;
        for (int r = 0; r < tabel->getRowCount(); ++r)
            uit << tabel->getCellTexts(0, r) + QLatin1Char('|') + tabel->getCellTexts(1, r);
        return uit;
    }
    void kiesFiscaliteitenEnAflossing()
    {
        rapportage().AFMAdviesInPFAVerwerken.setValue(1);
        rapportage().AFMFiscaliteiten.setValue(true);
        rapportage().AFMHypothecairKrediet.setValue(true);
        for (JaNeeNVTFieldT *v : rapportage().ChecklistFiscaliteiten)
            v->setValue(1);
        rapportage().ChecklistFiscaliteiten[11]->setValue(3);
        for (JaNeeNVTFieldT *v : rapportage().ChecklistHypothecairKrediet)
            v->setValue(2);
    }

    HuidigeSituatieFieldT situatie{QStringLiteral("HuidigeSituatie")};
    HypotheekBerekeningItemDataT item;
    NewDossierDataT dossier;
};

TEST_F(AFMChecklistTabel, EveryChosenListStandsWithEachQuestionAndItsAnswer)
{
    kiesFiscaliteitenEnAflossing();
    ASSERT_TRUE(HeeftAFMChecklist(item));
    ASSERT_TRUE(IsIngeschakeld(TabelVoorwaardeT::HeeftAFMChecklist, dossier, &item));
    const QStringList r = rijen();
    const PFAChecklistT &fisc = PFAChecklistTabel()[pfaFiscaliteiten];
    const PFAChecklistT &afl = PFAChecklistTabel()[pfaHypothecairKrediet];
    const qsizetype kopFisc = r.indexOf(QStringLiteral("Checklist Fiscaliteiten|"));
    const qsizetype kopAfl = r.indexOf(QStringLiteral("Checklist Aflossing Hypothecair Krediet|"));
    ASSERT_GE(kopFisc, 1) << r.join('\n').toStdString();
    ASSERT_GT(kopAfl, kopFisc) << "in the order of RAG.1";
    EXPECT_TRUE(r.contains(fisc.groepen[0].kop + QLatin1Char('|')));
    EXPECT_TRUE(r.contains(fisc.groepen[0].vragen[0] + QStringLiteral("|Ja")));
    EXPECT_TRUE(r.contains(fisc.groepen.last().vragen.last() + QStringLiteral("|N.V.T.")))
        << r.join('\n').toStdString();
    int vragen = 0;
    for (const PFAChecklistGroepT &g : afl.groepen)
        for (const QString &v : g.vragen) {
            EXPECT_TRUE(r.contains(v + QStringLiteral("|Nee"))) << v.toStdString();
            ++vragen;
        }
    EXPECT_EQ(vragen, 6);
    EXPECT_FALSE(r.join('\n').contains(QStringLiteral("Oversluiten"))) << "a list not chosen stays out";
}

TEST_F(AFMChecklistTabel, AQuestionLeftOpenSaysSoAndAListWithoutTextsNumbersItsQuestions)
{
    rapportage().AFMAdviesInPFAVerwerken.setValue(1);
    rapportage().AFMWerkeloosheidsverzekering.setValue(true);
    rapportage().ChecklistWerkeloosheidsverzekering[0]->setValue(1);
    const QStringList r = rijen();
    EXPECT_TRUE(r.contains(QStringLiteral("Vraag 1|Ja"))) << r.join('\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Vraag 2|Niet beantwoord")));
    EXPECT_TRUE(r.contains(QStringLiteral("Vraag 3|Niet beantwoord")));
}

TEST_F(AFMChecklistTabel, NothingWhileTheAFMPartIsNotTakenIntoTheDocument)
{
    kiesFiscaliteitenEnAflossing();
    for (const int verwerken : {0, 2}) {
        rapportage().AFMAdviesInPFAVerwerken.setValue(verwerken);
        EXPECT_FALSE(HeeftAFMChecklist(item)) << verwerken;
        EXPECT_FALSE(IsIngeschakeld(TabelVoorwaardeT::HeeftAFMChecklist, dossier, &item));
    }
    rapportage().AFMAdviesInPFAVerwerken.setValue(1);
    rapportage().AFMFiscaliteiten.setValue(false);
    rapportage().AFMHypothecairKrediet.setValue(false);
    EXPECT_FALSE(HeeftAFMChecklist(item));
    EXPECT_FALSE(IsIngeschakeld(TabelVoorwaardeT::HeeftAFMChecklist, dossier, nullptr));
}

} // namespace
