// The advice report in the running program: the reference household's
// calculation opened from the browse window, its advice and the tab
// "Rapportage"; the page that makes the documents offers the whole
// documents of an advice, the adviser ticks only "Adviesrapport" and moves
// forward: the overview lists the one new document, which is a whole
// package without placeholders, and "Openen" hands it to the desktop. Both
// pages are photographed offscreen into the test's own folder.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/WizardView.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

class ProgramAdviesrapport : public ProgramWizardTest
{
protected:
    ProgramAdviesrapport() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        ASSERT_TRUE(fFotos.isValid());
        KantoorDatabaseT *kantoren = KantoorDatabaseT::getInstance();
        ASSERT_NE(kantoren, nullptr);
        ASSERT_NE(kantoren->getKantoorData(), nullptr);
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
        });
    }

    // The wizard window as a PNG in the test's folder; answers its path.
    QString foto(const QString &aNaam)
    {
        QApplication::processEvents();
        const QString pad = QDir(fFotos.path()).filePath(aNaam + QStringLiteral(".png"));
        EXPECT_TRUE(wizard->View()->grab().save(pad)) << pad.toStdString();
        return pad;
    }

    static void isFoto(const QString &aPad)
    {
        const QFileInfo bestand(aPad);
        EXPECT_TRUE(bestand.isFile()) << aPad.toStdString();
        EXPECT_GT(bestand.size(), 0) << aPad.toStdString();
        const QImage beeld(aPad);
        EXPECT_FALSE(beeld.isNull()) << aPad.toStdString();
        EXPECT_GT(beeld.width(), 100);
        EXPECT_GT(beeld.height(), 100);
    }

    VerscheeptProductDbT fVerscheept;
    AOWJaarPensioenVanHetProgrammaT fAOWJaarPensioen;
    QTemporaryDir fFotos;
};

TEST_F(ProgramAdviesrapport, TheTickedAdviceReportIsMadeListedAndOpened)
{
    openFromBrowse();

    // RS.1 offers the whole documents of an advice beside the others.
    auto *generatie = naarDocumentenAanmaken();
    ASSERT_NE(generatie, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(generatie->Plane().getPageCode(), QStringLiteral("RS.1"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    const std::vector<DocumentInfoT> &documenten = generatie->Plane().Documenten;
    QStringList aangeboden;
    for (const DocumentInfoT &d : documenten)
        aangeboden << d.Naam;
    for (const char *naam : {"Adviesrapport", "Inventarisatie", "Algemene hypotheekaanvraag", "Maximaal berekening",
                             "Kolommen overzicht"})
        EXPECT_TRUE(aangeboden.contains(QString::fromUtf8(naam))) << naam << ": " << aangeboden.join('|').toStdString();

    // Only the advice report ticked.
    generatie->Plane().getForm().btnNone->click();
    QTreeWidget *keuzes = generatie->Plane().getForm().lstvwBestanden;
    ASSERT_EQ(keuzes->topLevelItemCount(), int(documenten.size()));
    const int adviesrapport = int(aangeboden.indexOf(QStringLiteral("Adviesrapport")));
    ASSERT_GE(adviesrapport, 0);
    keuzes->topLevelItem(adviesrapport)->setCheckState(0, Qt::Checked);
    for (int i = 0; i < keuzes->topLevelItemCount(); ++i)
        EXPECT_EQ(keuzes->topLevelItem(i)->checkState(0) == Qt::Checked, i == adviesrapport) << i;
    isFoto(foto(QStringLiteral("RS1")));

    // Forward makes it; R.2 lists it as the one document made.
    forward();
    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(overzicht->Plane().getPageCode(), QStringLiteral("R.2"));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    const QRegularExpression gemaakt(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d (\\S(?:.*\\S)? - )?Adviesrapport\\.docx$"));
    int rij = -1;
    int docx = 0;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        const QString naam = lijst->topLevelItem(i)->text(0);
        docx += naam.endsWith(QStringLiteral(".docx")) ? 1 : 0;
        if (gemaakt.match(naam).hasMatch())
            rij = i;
    }
    ASSERT_GE(rij, 0) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(docx, 1) << "only the ticked document is made";
    isFoto(foto(QStringLiteral("R2")));

    // The document is whole: no placeholder, every part typed, every
    // relationship resolved, bookmarks paired, table rows as wide as their
    // grid; it is the advice report of the reference advice.
    const QString pad = overzicht->PadVan(rij);
    const QByteArray xml = docx_test::deel(pad, QStringLiteral("word/document.xml"));
    ASSERT_FALSE(xml.isEmpty()) << pad.toStdString();
    EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
    const QString tekst = docx_test::tekst(xml);
    EXPECT_FALSE(QRegularExpression(QStringLiteral("\\[[A-Za-z][A-Za-z0-9_]*\\]")).match(tekst).hasMatch());
    for (const char *deel : {"Adviesrapport", "Gewenste hypotheek", "Aankoop bestaande bouw", "Financieringsbehoefte"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel;
    EXPECT_TRUE(docx_test::inhoudstypeFouten(pad).isEmpty()) << docx_test::inhoudstypeFouten(pad).join('\n').toStdString();
    EXPECT_TRUE(docx_test::relatieFouten(pad).isEmpty()) << docx_test::relatieFouten(pad).join('\n').toStdString();
    EXPECT_TRUE(docx_test::bladwijzerFouten(xml).isEmpty()) << docx_test::bladwijzerFouten(xml).join('\n').toStdString();
    EXPECT_TRUE(docx_test::tabelFouten(xml).isEmpty()) << docx_test::tabelFouten(xml).join('\n').toStdString();
    EXPECT_GE(docx_test::aantal(xml, QStringLiteral("w:tbl")), 20);

    // "Openen" hands exactly that file to the desktop.
    DesktopOpenRecorderT bureaublad;
    lijst->clearSelection();
    lijst->topLevelItem(rij)->setSelected(true);
    EXPECT_TRUE(overzicht->Plane().getForm().btnBewerken->isEnabled());
    overzicht->Plane().btnBewerken->Click();
    ASSERT_EQ(bureaublad.geopend.size(), 1);
    EXPECT_EQ(bureaublad.geopend.first().toLocalFile(), pad);

    closeAnalysis();
}

} // namespace
