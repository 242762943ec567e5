// The DA/DX browse on a stored document request, on SQLite and PostgreSQL:
// rows coloured and sized by status, the explanation a rejected document
// lacks, and an upload that sends the DX message, clears the document's
// status in the database and tells the caller a DX went out; a cancelled
// file question or a No sends nothing.

#include "pages/hdn/KestrBrowse.h"

#include "hdn/exchange/documents/KestrDbController.h"
#include "tests/hdn/exchange/HDNInkomendTestSupport.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using namespace hypotheek_test;
using namespace hdn_inkomend_test;

namespace kestr_browse_test {

class KestrBrowseTest : public HDNInkomendFixtureT
{
protected:
    void bewaar(const QList<DADocT> &someDocs)
    {
        QString aanvraag;
        bool afgerond = false;
        QDomDocument bericht;
        ASSERT_TRUE(bericht.setContent(documentAanvraag(QStringLiteral("A100"), someDocs,
                                                        {{QStringLiteral("client"), QStringLiteral("Jansen")}})));
        kestrum().SaveDABericht(bericht, aanvraag, afgerond);
    }
    KestrBrowseDienstenT browseDiensten()
    {
        return {&kestrum(), path("rapport/A100/HDN"), [] { return MakeDate(5, 3, 2024) + 0.5; }};
    }
    QString pdf()
    {
        const QString pad = path("scan.pdf");
        QFile bestand(pad);
        EXPECT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write("%PDF-1.4");
        return pad;
    }
    ScriptedDialogServiceT dialogs;
};

TEST_P(KestrBrowseTest, RowsTakeTheirHeightAndColourFromTheStatus)
{
    bewaar({{QStringLiteral("001 Loonstrook"), QStringLiteral("01 Aan te leveren"), QStringLiteral("client")},
            {QStringLiteral("002 Paspoort"), QStringLiteral("04 Akkoord"), QStringLiteral("client")},
            {QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("07 Afgekeurd"), QStringLiteral("client")}});
    TfrmKestrBrowse venster(QStringLiteral("A100"), path("hdn/outdir"), browseDiensten());
    venster.LoadRequests();
    venster.LoadDocuments();
    EXPECT_EQ(venster.lbBrowseBox()->topLevelItemCount(), 4);
    EXPECT_EQ(venster.lbBrowseBox()->topLevelItem(0)->text(0), QStringLiteral("Verzender"));
    const QList<TFramKestrHistory *> rijen = venster.rijen();
    ASSERT_EQ(rijen.size(), 3);
    EXPECT_EQ(rijen[0]->height(), 100);
    EXPECT_EQ(rijen[1]->height(), 80);
    EXPECT_EQ(rijen[2]->height(), 100);
    EXPECT_EQ(rijen[0]->kleur(), QColor(221, 221, 0));
    EXPECT_EQ(rijen[1]->kleur(), QColor(0, 255, 0));
    EXPECT_EQ(rijen[2]->kleur(), QColor(221, 0, 0));
    EXPECT_FALSE(rijen[0]->btnUpload()->isHidden());
    EXPECT_TRUE(rijen[1]->btnUpload()->isHidden());
    EXPECT_FALSE(rijen[2]->btnUpload()->isHidden());
    EXPECT_EQ(rijen[0]->lblUitersteAanleverDt()->text(), QStringLiteral("(uiterlijk voor: 31-03-2026)"));

    // Only what is still to be delivered.
    venster.cbToDo()->click();
    ASSERT_EQ(venster.rijen().size(), 1);
    EXPECT_EQ(venster.rijen()[0]->document().SoortDocument, QStringLiteral("001 Loonstrook"));
}

TEST_P(KestrBrowseTest, ARejectionWithoutExplanationSaysItLacksOne)
{
    bewaar({{QStringLiteral("003 Werkgeversverklaring"), QStringLiteral("05"), QStringLiteral("client")}});
    TfrmKestrBrowse venster(QStringLiteral("A100"), path("hdn/outdir"), browseDiensten());
    venster.LoadRequests();
    venster.LoadDocuments();
    ASSERT_EQ(venster.rijen().size(), 1);
    TFramKestrHistory *rij = venster.rijen()[0];
    EXPECT_FALSE(rij->btnInfoStatus()->isHidden());
    rij->btnInfoStatus()->click();
    EXPECT_EQ(dialogs.texts(), QStringList{KestrBrowseTeksten::kGeenToelichtingAfkeuring});
}

TEST_P(KestrBrowseTest, AnUploadSendsTheDXAndClearsTheStatusACancelOrNoSendsNothing)
{
    bewaar({{QStringLiteral("001 Loonstrook"), QStringLiteral("01 Aan te leveren"), QStringLiteral("client")}});
    const QString bestand = pdf();
    QString gekozen;
    ScopedFormRunnerT runner(
        [&](QDialog &aVenster) {
            auto &browse = static_cast<TfrmKestrBrowse &>(aVenster);
            if (!browse.rijen().isEmpty())
                browse.rijen()[0]->btnUpload()->click();
            return int(QDialog::Accepted);
        },
        [&](const OpenFileRequestT &aVraag) {
            EXPECT_EQ(aVraag.caption, KestrBrowseTeksten::kBestandVraag);
            return gekozen;
        });

    // No file, then No: nothing goes.
    EXPECT_FALSE(TfrmKestrBrowse::Execute(QStringLiteral("A100"), path("hdn/outdir"), browseDiensten()));
    gekozen = bestand;
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(TfrmKestrBrowse::Execute(QStringLiteral("A100"), path("hdn/outdir"), browseDiensten()));
    EXPECT_EQ(dialogs.texts(), QStringList{KestrBrowseTeksten::kDirectVerzonden});
    EXPECT_TRUE(QDir(path("hdn/outdir")).entryList(QDir::Files).isEmpty());

    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(TfrmKestrBrowse::Execute(QStringLiteral("A100"), path("hdn/outdir"), browseDiensten()));
    EXPECT_EQ(QDir(path("hdn/outdir")).entryList(QDir::Files, QDir::Name),
              (QStringList{"DX.sbf", "DX_client_001 Loonstrook_20240305_120000.xml"}));
    EXPECT_TRUE(QFile::exists(path("rapport/A100/HDN/DX_client_001 Loonstrook_20240305_120000.xml")));
    QList<TDaDocument> teDoen;
    kestrum().LoadDocumenten(QStringLiteral("A100"), teDoen, path("hdn/outdir"), true);
    EXPECT_TRUE(teDoen.isEmpty());

    // The row after an upload.
    bewaar({{QStringLiteral("001 Loonstrook"), QStringLiteral("01 Aan te leveren"), QStringLiteral("client")}});
    KestrBrowseDienstenT later = browseDiensten();
    later.nu = [] { return MakeDate(6, 3, 2024); };
    TfrmKestrBrowse venster(QStringLiteral("A100"), path("hdn/outdir"), later);
    venster.LoadRequests();
    venster.LoadDocuments();
    dialogs.addAnswer(IDYES);
    ASSERT_EQ(venster.rijen().size(), 1);
    EXPECT_TRUE(venster.rijen()[0]->btnUploadClick());
    EXPECT_EQ(venster.rijen()[0]->lblUploadDocument()->text(), QStringLiteral("scan.pdf"));
    EXPECT_EQ(venster.rijen()[0]->height(), 93);
}

INSTANTIATE_TEST_SUITE_P(Engines, KestrBrowseTest, ::testing::Values(EngineT::SQLite, EngineT::PostgreSQL),
                         engineName);

} // namespace kestr_browse_test
