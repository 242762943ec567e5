// The head office's window of the documents an intermediary sent: the
// buttons follow the selection, only documents are opened, and one moved
// row leaves "VOORHK" for the exchange folder.

#include "exchange/headoffice/OntvangenDocumenten.h"
#include "shell/browse/OntvangenDocumentenVenster.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct OntvangenVensterT : ::testing::Test
{
    QTemporaryDir map;
    OntvangenDocumentenT documenten{map.path()};
    QStringList geopend;
    QStringList meldingen;

    void SetUp() override
    {
        documenten.vul();
        for (const char *naam : {"akte.pdf", "loonstrook.png", "script.sh"}) {
            QFile f(QDir(documenten.voorHKMap()).filePath(QString::fromLatin1(naam)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(naam);
        }
        documenten.vul();
    }
    std::unique_ptr<TfrmOntvangenDocumenten> venster()
    {
        return std::make_unique<TfrmOntvangenDocumenten>(
            documenten, QStringLiteral("Verwerken binnengekomen documenten van: Jansen"),
            [this](const QString &aPad) {
                geopend << QFileInfo(aPad).fileName();
                return true;
            },
            [this](const QString &aTekst) { meldingen << aTekst; });
    }
    static void kies(TfrmOntvangenDocumenten &aVenster, const QList<int> &aRijen)
    {
        aVenster.lijst()->clearSelection();
        for (int rij : aRijen)
            aVenster.lijst()->topLevelItem(rij)->setSelected(true);
    }
};

} // namespace

TEST_F(OntvangenVensterT, TheButtonsFollowTheSelectionAndOnlyDocumentsOpen)
{
    auto v = venster();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Verwerken binnengekomen documenten van: Jansen"));
    EXPECT_EQ(v->lijst()->headerItem()->text(0), QStringLiteral("Naam"));
    EXPECT_EQ(v->lijst()->headerItem()->text(1), QStringLiteral("Wijzigingsdatum"));
    ASSERT_EQ(v->lijst()->topLevelItemCount(), 3);
    EXPECT_FALSE(v->lijst()->topLevelItem(0)->text(1).isEmpty());
    EXPECT_FALSE(v->btnOpenen()->isEnabled());
    EXPECT_FALSE(v->btnVerplaatsen()->isEnabled());

    kies(*v, {0, 1});
    EXPECT_FALSE(v->btnOpenen()->isEnabled()) << "one row only";
    EXPECT_TRUE(v->btnVerplaatsen()->isEnabled());

    kies(*v, {0});
    ASSERT_TRUE(v->btnOpenen()->isEnabled());
    v->btnOpenen()->click();
    EXPECT_EQ(geopend, QStringList{QStringLiteral("akte.pdf")});

    kies(*v, {2});
    v->btnOpenen()->click();
    EXPECT_EQ(geopend.size(), 1) << "a script is never handed to the desktop";
    ASSERT_EQ(meldingen.size(), 1);
    EXPECT_TRUE(meldingen.first().contains(QStringLiteral("script.sh")));
}

TEST_F(OntvangenVensterT, OneMovedRowLeavesTheListAndSeveralMoveNothing)
{
    auto v = venster();
    kies(*v, {0, 1, 2});
    v->btnVerplaatsen()->click();
    EXPECT_EQ(v->lijst()->topLevelItemCount(), 3);

    kies(*v, {1});
    v->btnVerplaatsen()->click();
    ASSERT_EQ(v->lijst()->topLevelItemCount(), 2);
    EXPECT_EQ(v->lijst()->topLevelItem(1)->text(0), QStringLiteral("script.sh"));
    EXPECT_TRUE(QFileInfo::exists(QDir(map.path()).filePath(QStringLiteral("loonstrook.png"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(documenten.voorHKMap()).filePath(QStringLiteral("loonstrook.png"))));
    EXPECT_TRUE(meldingen.isEmpty());
}
