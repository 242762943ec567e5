#include "pages/products/mixed/VrijeVerzekeringLijst.h"

#include "pages/products/mixed/VrijeVerzekeringPagina.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableWidget>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString insurerName(int anId)
{
    switch (anId) {
    case 6:
        return QStringLiteral("Algemeen");
    case 17:
        return QStringLiteral("Florius");
    case 18:
        return QStringLiteral("Florius_oud");
    case 40:
        return QStringLiteral("Aegon");
    default:
        return QString();
    }
}

class VrijeVerzekeringLijstTest : public ::testing::Test
{
protected:
    void write(const QString &aText)
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("vvlijst.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aText.toUtf8());
    }
    QString read() const
    {
        QFile f(QDir(dir.path()).filePath(QStringLiteral("vvlijst.ini")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<missing>");
    }
    std::unique_ptr<LijstVrijeVerzekeringenT> list()
    {
        return std::make_unique<LijstVrijeVerzekeringenT>(dir.path(), insurerName,
                                                          [this](const QString &aText) { messages << aText; });
    }

    QTemporaryDir dir;
    QStringList messages;
};

TEST_F(VrijeVerzekeringLijstTest, ReadingStopsAtTheFirstMissingSectionAndSorts)
{
    write(QStringLiteral("[00001]\nnaam=zeta spaar\nmid=17\n[00002]\nnaam=Alfa leven\n[00004]\nnaam=Verloren\nmid=40\n"));
    auto l = list();
    EXPECT_EQ(l->getNamen(), (QStringList{QStringLiteral("Alfa leven"), QStringLiteral("zeta spaar")}));
    // No "mid": the general insurer 6.
    EXPECT_EQ(l->Verzekeringen().at(0).maatschappijId, 6);
    EXPECT_EQ(l->getMaatschappijNaam(QStringLiteral("Alfa leven")), QStringLiteral("Algemeen"));
    EXPECT_EQ(l->getMaatschappijNaam(QStringLiteral("zeta spaar")), QStringLiteral("Florius"));
    EXPECT_EQ(l->getMaatschappijNaam(QStringLiteral("Verloren")), QStringLiteral("Onbekend"));
}

TEST_F(VrijeVerzekeringLijstTest, AnUnreadableOrNamelessSectionIsSkippedAndReadingGoesOn)
{
    write(QStringLiteral("[00001]\nnaam=Een\nmid=x\n[00002]\nmid=17\n[00003]\nnaam=Drie\nmid=40\n"));
    auto l = list();
    EXPECT_EQ(l->getNamen(), QStringList{QStringLiteral("Drie")});
}

TEST_F(VrijeVerzekeringLijstTest, AMissingFileIsCreatedEmpty)
{
    auto l = list();
    EXPECT_TRUE(l->getNamen().isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("vvlijst.ini"))));
}

TEST_F(VrijeVerzekeringLijstTest, AddChangeDeleteKeepBothListsSortedAndSaveRenumbers)
{
    auto l = list();
    l->addVerzekering(QStringLiteral("Beta"), 17);
    l->addVerzekering(QStringLiteral("alfa"), 40);
    l->addVerzekering(QStringLiteral("Beta"), 40);
    EXPECT_EQ(l->getNamen(), (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("Beta")}));
    EXPECT_TRUE(l->changeVerzekering(QStringLiteral("alfa"), QStringLiteral("Gamma"), 17));
    EXPECT_EQ(l->getMaatschappijNaam(QStringLiteral("Gamma")), QStringLiteral("Florius"));
    EXPECT_EQ(l->getNamen().last(), QStringLiteral("Gamma"));
    EXPECT_FALSE(l->changeVerzekering(QStringLiteral("Niet"), QStringLiteral("X"), 6));
    EXPECT_FALSE(l->deleteVerzekering(QStringLiteral("Niet")));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("De wijziging kan niet worden doorgevoerd."),
                                     QStringLiteral("Verwijdering mislukt")}));
    EXPECT_TRUE(l->deleteVerzekering(QStringLiteral("Beta")));
    ASSERT_TRUE(l->save());
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("vvlijst.ini.tmp"))));
    auto again = list();
    EXPECT_EQ(again->getNamen(), (QStringList{QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    EXPECT_EQ(again->Verzekeringen().at(0).maatschappijId, 40);
    EXPECT_TRUE(read().startsWith(QStringLiteral("[00001]")));
}

TEST_F(VrijeVerzekeringLijstTest, AFailedSaveKeepsTheOldFileWholeAndSaysSo)
{
    write(QStringLiteral("[00001]\nnaam=Oud\nmid=17\n"));
    const QString before = read();
    auto l = list();
    l->addVerzekering(QStringLiteral("Nieuw"), 40);
    // The temporary file's place is taken by a folder: writing it fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("vvlijst.ini.tmp")));
    EXPECT_FALSE(l->save());
    EXPECT_EQ(read(), before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Fout bij het opslaan van vrije verzekeringsnamen.\rsysteemmelding: ")));
    // The list in memory keeps the change.
    EXPECT_EQ(l->getNamen().size(), 2);
}

TEST_F(VrijeVerzekeringLijstTest, IncomeProtectionGetsTheDistinctInsurersWithoutTheOldOnes)
{
    auto l = list();
    l->addVerzekering(QStringLiteral("A"), 40);
    l->addVerzekering(QStringLiteral("B"), 18);
    l->addVerzekering(QStringLiteral("C"), 40);
    l->addVerzekering(QStringLiteral("D"), 17);
    EXPECT_EQ(VrijeVerzekeringMaatschappijen(*l), (QStringList{QStringLiteral("Aegon"), QStringLiteral("Florius")}));
}

} // namespace

// ---- the names dialog ---------------------------------------------------------------

namespace {

class NamenDialoog : public VrijeVerzekeringLijstTest
{
protected:
    NamenDialoog()
    {
        lijst = list();
        lijst->addVerzekering(QStringLiteral("Beta"), 17);
        dialoog = std::make_unique<TfrmVrijeVerzekeringnamen>(
            *lijst, QList<VrijeVerzekeringMaatschappijT>{{40, QStringLiteral("Aegon")},
                                                         {18, QStringLiteral("Florius_oud")},
                                                         {17, QStringLiteral("Florius")}});
    }
    QStringList rij(int aRij) const
    {
        return {dialoog->Grid()->item(aRij, 0)->text(), dialoog->Grid()->item(aRij, 1)->text()};
    }

    ScriptedDialogServiceT dialogs;
    std::unique_ptr<LijstVrijeVerzekeringenT> lijst;
    std::unique_ptr<TfrmVrijeVerzekeringnamen> dialoog;
};

TEST_F(NamenDialoog, OffersEveryInsurerSortedAndAddsASavedName)
{
    QStringList maatschappijen;
    for (int i = 0; i < dialoog->Maatschappij()->count(); ++i)
        maatschappijen << dialoog->Maatschappij()->itemText(i);
    // The old insurers are in the dialog, only the income-protection pages leave them out.
    EXPECT_EQ(maatschappijen, (QStringList{QStringLiteral("Aegon"), QStringLiteral("Florius"), QStringLiteral("Florius_oud")}));
    EXPECT_FALSE(dialoog->Invoer()->isEnabled());
    EXPECT_EQ(dialoog->Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("Productnaam"));

    dialoog->Toevoegen();
    EXPECT_TRUE(dialoog->Invoer()->isEnabled());
    EXPECT_FALSE(dialoog->Grid()->isEnabled());
    dialoog->Naam()->setText(QStringLiteral("   "));
    dialoog->Maatschappij()->setCurrentIndex(0);
    dialoog->Ok();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Naam en maatschappij zijn verplichte gegevens.")});
    EXPECT_EQ(dialoog->Modus(), TfrmVrijeVerzekeringnamen::ModusT::Toevoegen);
    dialoog->Naam()->setText(QStringLiteral("  Alfa  "));
    dialoog->Ok();
    EXPECT_EQ(dialoog->Modus(), TfrmVrijeVerzekeringnamen::ModusT::Bladeren);
    EXPECT_EQ(rij(0), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Aegon")}));
    EXPECT_EQ(list()->getNamen(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Beta")})) << "saved at once";
}

TEST_F(NamenDialoog, ChangesTheSelectedRowAndDeletesAfterTheQuestion)
{
    dialoog->Wijzigen();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("niets geselecteerd")});
    dialogs.clear();
    dialoog->Grid()->setCurrentCell(0, 0);
    dialoog->Wijzigen();
    EXPECT_EQ(dialoog->Naam()->text(), QStringLiteral("Beta"));
    EXPECT_EQ(dialoog->Maatschappij()->currentText(), QStringLiteral("Florius"));
    dialoog->Naam()->setText(QStringLiteral("Gamma"));
    dialoog->Maatschappij()->setCurrentIndex(0);
    dialoog->Ok();
    EXPECT_EQ(rij(0), (QStringList{QStringLiteral("Gamma"), QStringLiteral("Aegon")}));

    dialoog->Grid()->setCurrentCell(0, 0);
    dialogs.addAnswer(IDNO);
    dialoog->Verwijderen();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.texts().first(),
              QStringLiteral("\"Gamma\" wordt verwijderd uit de lijst.\nEventuele hypotheekberekeningen waar deze naam "
                             "voor gebruikt is, zullen hier last van hebben.\n\nDoorgaan met verwijderen?"));
    EXPECT_EQ(dialoog->Grid()->rowCount(), 1);
    dialogs.addAnswer(IDYES);
    dialoog->Verwijderen();
    EXPECT_EQ(dialoog->Grid()->rowCount(), 0);
    EXPECT_TRUE(list()->getNamen().isEmpty());
}

} // namespace
