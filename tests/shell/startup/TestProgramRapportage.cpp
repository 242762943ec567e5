// The documents of an advice in the running program: the reference
// household's calculation opened from the browse window, its advice and the
// tab "Rapportage": the choice of the kind of documents, the application
// documents and forward: the page that makes the documents, every document
// ticked, forward:
// the documents are made in the dossier's folder and the overview lists
// them newest first; the advice report holds the financing specification;
// "Openen" hands one to the desktop.

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/reporting/ResultaatRapportenPage.h"
#include "pages/reporting/PFAChapterSelectorPage.h"
#include "pages/reporting/SoortDocumentSelectorPage.h"
#include "products/productdb/ProductDb.h"
#include "products/productdb/ProductDbInstaller.h"
#include "reports/framework/LibreOffice.h"
#include "shell/advice/NewDossierMain.h"
#include "tests/analysis/scenarios/ReferentieDossier.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/DesktopOpenRecorder.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/wizard/WizardView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>

#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

namespace {

// The name the document list gives a document it made: the moment, then
// the dossier's mode in brackets.
QRegularExpression gegenereerdeNaam()
{
    return QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d   \\d\\d-\\d\\d-\\d\\d     \\[[^\\]]*\\] "));
}

class ProgramRapportage : public ProgramWizardTest
{
protected:
    ProgramRapportage() : ProgramWizardTest(referentie::referentieVandaag() + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Referentie"), QStringLiteral("Referentie"), [this](NewDossierDataT &aDossier) {
            const QString id = aDossier.HypotheekId.getValue();
            const QString kantoor = aDossier.TPKantoorId.getValue();
            aDossier.assign(referentie::referentieDossier());
            aDossier.HypotheekId.setValue(id);
            aDossier.TPKantoorId.setValue(kantoor);
            fId = id;
        });
    }

    // The advice's calculation, then the tab "Rapportage" as the adviser
    // picks it; the messages on the way to the calculation are passed over.
    void naarRapportage()
    {
        pickAndGoForward(DossierNode::kAdviesItem);
        dialogs.clear();
        selectTab(tabRapportage);
    }

    VerscheeptProductDbT fVerscheept;
    QString fId;
};

TEST_F(ProgramRapportage, DocumentsAreMadeAndListedNewestFirst)
{
    openFromBrowse();
    naarRapportage();
    auto *soort = page<SoortDocumentSelectorPageControllerT>();
    ASSERT_NE(soort, nullptr) << dialogs.texts().join('|').toStdString();
    soort->Plane().getForm().cxButton1->click();
    forward();
    auto *generatie = page<ResultaatRapportGeneratiePageControllerT>();
    ASSERT_NE(generatie, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabRapportage);
    EXPECT_EQ(wizard->View()->Tabs()->tabText(tabRapportage), QStringLiteral("Rapportage"));
    EXPECT_EQ(generatie->Plane().getPageCode(), QStringLiteral("RS.1"));
    const std::vector<DocumentInfoT> &documenten = generatie->Plane().Documenten;
    ASSERT_FALSE(documenten.empty()) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('|').toStdString();
    generatie->Plane().getForm().btnNone->click();
    generatie->Plane().getForm().btnAll->click();
    schermafdruk(QStringLiteral("-RS1"));

    forward();
    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(overzicht->Plane().getPageCode(), QStringLiteral("R.2"));
    const QString map = QDir(EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder()).filePath(fId);
    EXPECT_EQ(overzicht->RapportMap(), QDir::cleanPath(map));
    QTreeWidget *lijst = overzicht->Plane().getForm().lstvwBestanden;
    ASSERT_GE(lijst->topLevelItemCount(), 1) << dialogs.texts().join('|').toStdString();
    int gegenereerd = 0;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        const QString naam = lijst->topLevelItem(i)->text(0);
        EXPECT_TRUE(QFileInfo(overzicht->PadVan(i)).isFile()) << naam.toStdString();
        if (gegenereerdeNaam().match(naam).hasMatch())
            ++gegenereerd;
        if (i > 0)
            EXPECT_GE(lijst->topLevelItem(i - 1)->data(0, Qt::UserRole).toLongLong(),
                      lijst->topLevelItem(i)->data(0, Qt::UserRole).toLongLong());
    }
    int teGenereren = 0;
    for (const DocumentInfoT &d : documenten)
        teGenereren += d.Genereren ? 1 : 0;
    EXPECT_EQ(gegenereerd, teGenereren) << dialogs.texts().join('|').toStdString();
    schermafdruk(QStringLiteral("-R2"));

    // A made document read back as any other program would: its document
    // part is well formed and no bookmark still shows its placeholder.
    int gelezen = 0;
    QString gemaakt;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        if (!overzicht->PadVan(i).endsWith(QStringLiteral(".docx")) || !gegenereerdeNaam().match(lijst->topLevelItem(i)->text(0)).hasMatch())
            continue;
        ++gelezen;
        gemaakt = overzicht->PadVan(i);
        const QByteArray xml = docx_test::deel(overzicht->PadVan(i), QStringLiteral("word/document.xml"));
        ASSERT_FALSE(xml.isEmpty()) << lijst->topLevelItem(i)->text(0).toStdString();
        EXPECT_TRUE(docx_test::xmlFout(xml).isEmpty()) << docx_test::xmlFout(xml).toStdString();
        const QRegularExpression plaatshouder(QStringLiteral("<w:t[^>]*>\\[[A-Za-z0-9]+\\]</w:t>"));
        EXPECT_FALSE(plaatshouder.match(QString::fromUtf8(xml)).hasMatch()) << lijst->topLevelItem(i)->text(0).toStdString();
    }
    EXPECT_GT(gelezen, 0);

    // The advice report carries the financing specification of the advice
    // (an existing home here).
    int adviesrapporten = 0;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        if (!lijst->topLevelItem(i)->text(0).contains(QStringLiteral("Adviesrapport")) ||
            !overzicht->PadVan(i).endsWith(QStringLiteral(".docx")))
            continue;
        ++adviesrapporten;
        const QString tekst =
            docx_test::tekst(docx_test::deel(overzicht->PadVan(i), QStringLiteral("word/document.xml")));
        for (const char *deel : {"Aankoop bestaande bouw", "Aankoopkosten", "Financieringsbehoefte",
                                 "Gewenst hypotheekbedrag", "Fiscale splitsing"})
            EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    }
    EXPECT_EQ(adviesrapporten, 1) << "the catalogue offers the advice report";

    DesktopOpenRecorderT bureaublad;
    lijst->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(overzicht->Plane().getForm().btnBewerken->isEnabled());
    // The button's adapter, as a click on the button reaches it (an
    // offscreen window never takes the focus a click asks for first).
    overzicht->Plane().btnBewerken->Click();
    ASSERT_EQ(bureaublad.geopend.size(), 1);
    EXPECT_EQ(bureaublad.geopend.first().toLocalFile(), overzicht->PadVan(0));

    closeAnalysis();

    // The made document converts to PDF as the adviser's office would.
    const LibreOfficeT office;
    if (!office.Installed())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the made document is not converted to PDF";
    QTemporaryDir pdfMap;
    const QString pdf = office.ConvertToPdf(gemaakt, pdfMap.path());
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly)) << pdf.toStdString();
    EXPECT_TRUE(bestand.read(5) == "%PDF-");
}

TEST_F(ProgramRapportage, ADossierOpenedForItsDocumentsOnlyShowsThem)
{
    openFromBrowse();
    pickAndGoForward(DossierNode::kDocumenten);
    auto *overzicht = page<ResultaatRapportenPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabRapportage);
    EXPECT_EQ(overzicht->Plane().getPageCode(), QStringLiteral("R.2"));
    closeAnalysis();
}

} // namespace
