// A purchase without NHG that departs from the code of conduct, to both
// documents: the client of the construction walk earns € 3.000 a month and
// borrows all but € 60.000 of a home of € 400.000, far above what the code
// calls responsible at that income. On C.00 the adviser chooses the
// lender's reason "Andere reden, toegelicht door de adviseur" and types the
// explanation, then the quality-mark motivation on Km.1 and Km.3; on the
// tab "Rapportage" she makes the personal financial advice with every
// chapter and the office's advice report "... op basis van NBI". Both hold
// the chapter "Gedragscode Hypothecaire Financieringen" saying the advice
// departs from the code, with the mortgage, the code's maximum at this
// income and how far the mortgage goes beyond it, the reason chosen and the
// explanation typed, each once.
//
// With TARVO_PDF_BEWAREN set to a folder, both documents are kept there.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelOnderpand.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/construction/ConstructieValidatiePage.h"
#include "pages/construction/LeningdeelPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

#include <gtest/gtest.h>

namespace {

const QString kReden = QStringLiteral("Andere reden, toegelicht door de adviseur");
const QString kToelichting =
    QStringLiteral("Mevrouw De Vries krijgt per 1 januari een vaste aanstelling met een hoger salaris.");
const QString kHoofdstuk = QStringLiteral("Gedragscode Hypothecaire Financieringen");

class ProgramGedragscodeDocumenten : public ProgramVerscheeptTest
{
protected:
    ProgramGedragscodeDocumenten() : ProgramVerscheeptTest(MakeDate(26, 6, 2026) + 0.4) {}

    void SetUp() override
    {
        bouwProducten();
    }

    // Kerkstraat 3 for € 400.000 with € 60.000 of own money, without NHG;
    // a salary of € 3.000 a month; the client asks the quality-mark
    // motivation.
    static void bovenDeNorm(NewDossierDataT &dossier)
    {
        HypotheekBerekeningItemDataT &item = constructie_walk::vulAankoopKerkstraat(dossier);
        BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
        aankoop.Koopsom.setValue(400000.0);
        aankoop.VOVWaardeNaVerbouwing.setValue(400000.0);
        aankoop.EWWaardeNaVerbouwing.setValue(400000.0);
        aankoop.EigenGeld.setValue(60000.0);
        aankoop.NHG.setValue(false);
        HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
        OnderpandItemDataT &woning = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        woning.SoortWoning.setValue(decltype(woning.SoortWoning.getValue())(1));
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(3000.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(40);
        loon.DatumInDienst.setValue(MakeDate(1, 1, 2015));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        hs.AlgemeneGegevens.getAnalyseAlgemeen().KlantProfielNew.getKlantProfielNew().KFDMotivatie.setValue(true);
    }

    QString code() const
    {
        WizardPageControllerT *p = wizard ? wizard->CurrentPage() : nullptr;
        return p ? p->GetView().Plane().getPageCode() : QString();
    }
    // Forward on the construction tab until the page with the code (the
    // validation's remarks passed by, a rate typed where C.2 has none).
    void verderTot(const QString &aCode)
    {
        for (int stap = 0; stap < 10 && code() != aCode && wizard->View()->Tabs()->currentIndex() == tabConstructie;
             ++stap) {
            codes << code();
            if (auto *c2 = page<LeningdeelPageControllerT>(); c2 && c2->Plane().edtRente->GetValue() <= 0)
                c2->Plane().edtRente->SetValue(4.5);
            if (auto *cv = page<ConstructieValidatiePageControllerT>())
                cv->Plane().chkNegeerValidatie->SetValue(true);
            forward();
        }
    }
    // The chapter's paragraphs in a made document, and the document kept
    // when asked.
    QStringList hoofdstukVan(const QString &aDocx, const QString &aBewaarNaam) const
    {
        if (const QString bewaren = qEnvironmentVariable("TARVO_PDF_BEWAREN"); !bewaren.isEmpty())
            QFile::copy(aDocx, QDir(bewaren).filePath(aBewaarNaam));
        const QByteArray xml = docx_test::deel(aDocx, QStringLiteral("word/document.xml"));
        return pfa_document::hoofdstuk(pfa_document::alineas(xml), kHoofdstuk, pfa_document::grenzenVan(xml));
    }

    QStringList codes;
};

TEST_F(ProgramGedragscodeDocumenten, BothDocumentsTellTheDepartureWithTheReasonChosenAndThisHouseholdsFigures)
{
    startMetDossier(QStringLiteral("Aankoop De Vries"), QStringLiteral("De Vries"), bovenDeNorm);
    constructie_walk::voorbijLeningdeel1(*this, false);
    verderTot(QStringLiteral("C.00"));
    auto *c00 = page<MotivatieCHFPageControllerT>();
    ASSERT_NE(c00, nullptr) << code().toStdString() << ' ' << codes.join(' ').toStdString() << waar();
    ASSERT_FALSE(c00->IsNHG());

    // The adviser picks the reason in the list and types its explanation.
    MotivatieCHFViewPlaneT &p = c00->Plane();
    const int reden = int(p.CmbxMotivatie->GetItems().indexOf(kReden));
    ASSERT_GE(reden, 0) << p.CmbxMotivatie->GetItems().join('|').toStdString();
    p.CmbxMotivatie->SetItemIndex(reden);
    p.CmbxMotivatie->DoChange();
    p.edtRedenMotivatieToelichting->SetText(kToelichting);
    p.edtRedenMotivatieToelichting->DoChange();
    dialogs.clear();
    forward();
    ASSERT_NE(code(), QStringLiteral("C.00")) << waar();
    verderTot(QStringLiteral("Km.1"));
    ASSERT_EQ(code(), QStringLiteral("Km.1")) << codes.join(' ').toStdString() << waar();
    constructie_walk::voorbijKeurmerk(*this, {QStringLiteral("Eén annuïtair leningdeel van dertig jaar."),
                                              QStringLiteral("Zij bouwt geen vermogen op naast de woning."),
                                              QStringLiteral("De annuïteit lost de lening zelf af."),
                                              QStringLiteral("Deze geldverstrekker kent maatwerk bij een vaste aanstelling."),
                                              QStringLiteral("Tien jaar rentevast houdt de lasten gelijk.")});
    constructie_walk::voorbijNatHypBond(*this);

    HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->CHFoke.getValue()) << "the advice departs from the code";
    const double hypotheek = item->getHypotheekbedrag();
    const double maximum = item->MaximaalLeningCHF.getValue();
    ASSERT_GT(maximum, 0);
    ASSERT_GT(hypotheek, maximum);

    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << code().toStdString() << ' ' << waar();
    const QStringList pfa = hoofdstukVan(docx, QFileInfo(docx).fileName());
    dialogs.clear();
    const QString nbiDocx = pfa_document::maakPFA(*this, pfa_document::kNBIRapport);
    ASSERT_FALSE(nbiDocx.isEmpty()) << code().toStdString() << ' ' << waar();
    const QStringList nbi = hoofdstukVan(nbiDocx, QStringLiteral("nbi-") + QFileInfo(nbiDocx).fileName());
    closeAnalysis();

    const QString inhoud = pfa.join('\n');
    ASSERT_FALSE(pfa.isEmpty()) << "the chapter is in the full advice";
    EXPECT_TRUE(inhoud.contains(QStringLiteral("gaat uit boven wat de Gedragscode"))) << inhoud.toStdString();
    EXPECT_FALSE(inhoud.contains(QStringLiteral("blijft binnen wat de Gedragscode"))) << inhoud.toStdString();
    // This household's figures: the mortgage and the code's maximum at her
    // income, as the documents print amounts.
    EXPECT_TRUE(inhoud.contains(pfa_document::alsBedrag(hypotheek))) << hypotheek << '\n' << inhoud.toStdString();
    EXPECT_TRUE(inhoud.contains(pfa_document::alsBedrag(maximum))) << maximum << '\n' << inhoud.toStdString();
    // How far it goes beyond it, in per cent of the maximum.
    const QRegularExpressionMatch boven =
        QRegularExpression(QStringLiteral("De gevraagde hypotheek is ([0-9]+,[0-9])% hoger dan de maximale hypotheek "
                                          "onder GHF\\."))
            .match(inhoud);
    ASSERT_TRUE(boven.hasMatch()) << inhoud.toStdString();
    EXPECT_NEAR(QString(boven.captured(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                (hypotheek / maximum - 1) * 100, 0.05)
        << inhoud.toStdString();
    // The reason chosen and the explanation typed, each once.
    EXPECT_EQ(inhoud.count(kReden), 1) << inhoud.toStdString();
    EXPECT_EQ(inhoud.count(kToelichting), 1) << inhoud.toStdString();
    // The advice report holds the same chapter.
    EXPECT_EQ(nbi, pfa) << nbi.join('\n').toStdString();
}

} // namespace
