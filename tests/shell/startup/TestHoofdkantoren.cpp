// The head offices of the product database with the office's choice, and
// the dialog that changes the choice.

#include "shell/startup/HoofdkantoorKeuze.h"
#include "shell/startup/Hoofdkantoren.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

class HoofdkantorenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fNaam = QUuid::createUuid().toString();
        fDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), fNaam);
        fDb.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(fDb.open());
        QSqlQuery q(fDb);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE HK (HKID INTEGER PRIMARY KEY, ModuleID INTEGER, HKnaam TEXT, "
                                          "tarvonaam TEXT, IPurl TEXT, logo TEXT, WarehouseID INTEGER, "
                                          "NietTonen INTEGER DEFAULT 0)")));
        const struct
        {
            int id;
            int module;
            const char *naam;
            const char *logo;
            int verborgen;
        } rijen[] = {{1, 12, "Midden", "midden.png", 0}, {2, 2, "Noord", "", 0},       {3, 112, "Oost", "weg.png", 0},
                     {4, 0, "Algemeen", "", 0},          {5, 3, "Oud", "oud.png", 1}};
        for (const auto &r : rijen) {
            QSqlQuery insert(fDb);
            insert.prepare(QStringLiteral("INSERT INTO HK VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
            for (const QVariant &v : {QVariant(r.id), QVariant(r.module), QVariant(QString::fromLatin1(r.naam)),
                                      QVariant(QStringLiteral("Tarvo ") + QString::fromLatin1(r.naam)),
                                      QVariant(QStringLiteral("https://hk.example.nl")),
                                      QVariant(QString::fromLatin1(r.logo)), QVariant(r.id + 10), QVariant(r.verborgen)})
                insert.addBindValue(v);
            ASSERT_TRUE(insert.exec());
        }
        QDir().mkpath(fMap.filePath(QStringLiteral("mij/HK")));
        QDir().mkpath(fMap.filePath(QStringLiteral("special")));
        QImage plaatje(40, 20, QImage::Format_RGB32);
        plaatje.fill(Qt::blue);
        ASSERT_TRUE(plaatje.save(fMap.filePath(QStringLiteral("mij/HK/midden.png"))));
    }
    void TearDown() override
    {
        fDb.close();
        fDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(fNaam);
    }
    std::unique_ptr<HoofdkantorenLijstT> lees(const QString &aKeuze)
    {
        return HoofdkantorenLijstT::lees(fDb, aKeuze, fMap.filePath(QStringLiteral("mij/")),
                                         fMap.filePath(QStringLiteral("special/")));
    }

    QString fNaam;
    QSqlDatabase fDb;
    QTemporaryDir fMap;
};

TEST(HoofdkantoorKeuzeTekst, AModuleIsChosenOnlyAsAWholeEntry)
{
    const struct
    {
        const char *keuze;
        int module;
        bool gekozen;
    } cases[] = {{"#12#", 12, true},  {"#12#", 2, false},    {"#12#", 112, false}, {"#3#12#", 12, true},
                 {"#3#12#", 3, true}, {"#112#", 12, false},  {"#", 12, false},     {"", 12, false},
                 {"12", 12, false},   {"#9999#", 9999, true}};
    for (const auto &c : cases)
        EXPECT_EQ(HoofdkantorenLijstT::isGekozen(QString::fromLatin1(c.keuze), c.module), c.gekozen)
            << c.keuze << " " << c.module;
    EXPECT_EQ(HoofdkantorenLijstT::keuzeTekst({}), QStringLiteral("#"));
    EXPECT_EQ(HoofdkantorenLijstT::keuzeTekst({3, 12}), QStringLiteral("#3#12#"));
}

TEST_F(HoofdkantorenTest, TheShownHeadOfficesByNameWithTheirChoiceAndLogo)
{
    const auto lijst = lees(QStringLiteral("#12#"));
    ASSERT_EQ(lijst->count(), 4) << "the row with NietTonen is left out";
    QStringList namen;
    for (int i = 0; i < lijst->count(); ++i)
        namen << lijst->Hoofdkantoren(i).naam;
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Algemeen"), QStringLiteral("Midden"), QStringLiteral("Noord"),
                                  QStringLiteral("Oost")}));
    const HoofdkantoorDataT &algemeen = lijst->Hoofdkantoren(0);
    EXPECT_EQ(algemeen.moduleId, 9999) << "module 0";
    const HoofdkantoorDataT &midden = lijst->Hoofdkantoren(1);
    EXPECT_TRUE(midden.gekozen);
    EXPECT_FALSE(lijst->Hoofdkantoren(2).gekozen) << "module 2";
    EXPECT_FALSE(lijst->Hoofdkantoren(3).gekozen) << "module 112";
    EXPECT_EQ(midden.logo, fMap.filePath(QStringLiteral("mij/HK/midden.png")));
    EXPECT_EQ(lijst->Hoofdkantoren(3).logo, fMap.filePath(QStringLiteral("special/logo.png"))) << "missing file";
    EXPECT_EQ(lijst->Hoofdkantoren(2).logo, fMap.filePath(QStringLiteral("special/logo.png"))) << "no file named";
    EXPECT_EQ(midden.tarvonaam, QStringLiteral("Tarvo Midden"));
    ASSERT_NE(lijst->find(QStringLiteral("2")), nullptr);
    EXPECT_EQ(lijst->find(QStringLiteral("2"))->naam, QStringLiteral("Noord"));
    EXPECT_EQ(lijst->find(QStringLiteral("5")), nullptr) << "not shown, not found";
}

TEST_F(HoofdkantorenTest, AClosedDatabaseGivesAnEmptyListAndAnEmptyDialog)
{
    fDb.close();
    const auto lijst = lees(QStringLiteral("#12#"));
    EXPECT_EQ(lijst->count(), 0);
    TfrmHoofdkantoorKeuze dialoog(*lijst);
    EXPECT_EQ(dialoog.keuze(), QStringLiteral("#"));
}

TEST_F(HoofdkantorenTest, TheDialogShowsARowPerHeadOfficeAndSavesTheCheckedOnes)
{
    const auto lijst = lees(QStringLiteral("#2#112#"));
    TfrmHoofdkantoorKeuze dialoog(*lijst);
    EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Selecteer welke Hoofdkantoor / hoofdkantoren u wilt gebruiken."));
    EXPECT_EQ(dialoog.width(), 670);
    QWidget *rijen = dialoog.rows();
    const struct
    {
        int module;
        int rij;
    } cases[] = {{9999, 0}, {12, 1}, {2, 2}, {112, 3}};
    for (const auto &c : cases) {
        const QString n = QString::number(c.module);
        auto *label = rijen->findChild<QLabel *>(QStringLiteral("lbl") + n);
        auto *box = rijen->findChild<QCheckBox *>(QStringLiteral("chk") + n);
        auto *logo = rijen->findChild<QLabel *>(QStringLiteral("img") + n);
        auto *lijn = rijen->findChild<QFrame *>(QStringLiteral("shp") + n);
        ASSERT_TRUE(label && box && logo && lijn) << c.module;
        EXPECT_EQ(label->pos(), QPoint(300, 80 * c.rij + 20)) << c.module;
        EXPECT_EQ(box->geometry(), QRect(500, 80 * c.rij + 20, 200, 20)) << c.module;
        EXPECT_EQ(box->text(), QStringLiteral("   "));
        EXPECT_EQ(logo->geometry().top(), 80 * c.rij - 5);
        EXPECT_EQ(logo->height(), 70);
        EXPECT_EQ(lijn->geometry().top(), 80 * c.rij + 70);
        EXPECT_EQ(lijn->height(), 1);
    }
    EXPECT_FALSE(dialoog.checkBox(12)->isChecked());
    EXPECT_TRUE(dialoog.checkBox(2)->isChecked());
    EXPECT_TRUE(dialoog.checkBox(112)->isChecked());
    EXPECT_FALSE(rijen->findChild<QLabel *>(QStringLiteral("img12"))->pixmap().isNull()) << "its logo";
    EXPECT_TRUE(rijen->findChild<QLabel *>(QStringLiteral("img112"))->pixmap().isNull())
        << "neither its logo nor logo.png: an empty picture";

    QString opgeslagen;
    dialoog.onSave = [&](const QString &aKeuze) { opgeslagen = aKeuze; };
    dialoog.checkBox(9999)->setChecked(true);
    dialoog.checkBox(2)->setChecked(false);
    dialoog.btnSave()->click();
    EXPECT_EQ(opgeslagen, QStringLiteral("#9999#112#"));
    EXPECT_EQ(dialoog.result(), int(QDialog::Accepted));

    for (int module : {9999, 12, 2, 112})
        dialoog.checkBox(module)->setChecked(false);
    dialoog.save();
    EXPECT_EQ(opgeslagen, QStringLiteral("#")) << "nothing checked";
}

TEST_F(HoofdkantorenTest, MoreThanSixRowsMakeTheDialog800High)
{
    EXPECT_LT(TfrmHoofdkantoorKeuze(*lees(QStringLiteral("#"))).height(), 800) << "four rows";
    for (int i = 0; i < 3; ++i) {
        QSqlQuery q(fDb);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO HK (HKID, ModuleID, HKnaam) VALUES (%1, %2, 'Extra %1')")
                               .arg(20 + i)
                               .arg(600 + i)));
    }
    const auto lijst = lees(QString());
    ASSERT_EQ(lijst->count(), 7);
    TfrmHoofdkantoorKeuze dialoog(*lijst);
    EXPECT_EQ(dialoog.height(), 800);
}

} // namespace
