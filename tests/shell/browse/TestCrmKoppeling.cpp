// The link with the outside CRM program: its answer read into relations
// (a leading "?" dropped, persons only for one or two, "geen resultaat" for
// what does not parse), the conversions of its texts, the window's list and
// choice, and the program run with the search text as one argument.

#include "shell/browse/CrmKoppeling.h"

#include "core/base/Dates.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <QTimer>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

const QString kCrmTweeRelaties = QStringLiteral(
    "?<Relaties>"
    "<Relatie><Id>7</Id><Naam>De Vries</Naam><Adviseur>Jan</Adviseur>"
    "<Personen><P><VolledigeNaam>Piet de Vries</VolledigeNaam><Geboortedatum>1980-02-03T00:00:00</Geboortedatum></P>"
    "<P><VolledigeNaam>Els de Vries</VolledigeNaam></P></Personen>"
    "<Adressen><A><Id>1</Id><Type>Woon</Type><Straat>Laan</Straat><Huisnummer>4</Huisnummer><Postcode>1000AA</Postcode>"
    "<Woonplaats>Amsterdam</Woonplaats><Land>Nederland</Land></A>"
    "<A><Id>2</Id><Straat>Kade</Straat><Huisnummer>9</Huisnummer><Bouwjaar>1930</Bouwjaar></A></Adressen></Relatie>"
    "<Relatie><Id>8</Id><Naam>Smit</Naam><Adviseur>Jan</Adviseur>"
    "<Personen><P/><P/><P/></Personen></Relatie>"
    "</Relaties>");

TEST(CrmAntwoord, RelationsAreReadWithTheirPersonsAndAddresses)
{
    const CrmAntwoordT a = crm_koppeling::LeesAntwoord(kCrmTweeRelaties);
    EXPECT_FALSE(a.geenResultaat);
    ASSERT_EQ(a.relaties.size(), 2);
    const CrmGevondenT &vries = a.relaties.at(0);
    EXPECT_EQ(vries.id, QStringLiteral("7"));
    EXPECT_EQ(vries.naam, QStringLiteral("De Vries"));
    EXPECT_EQ(vries.adviseur, QStringLiteral("Jan"));
    ASSERT_EQ(vries.relatie.personen.size(), 2);
    EXPECT_EQ(vries.relatie.personen.at(0).value(QStringLiteral("VolledigeNaam")), QStringLiteral("Piet de Vries"));
    EXPECT_EQ(vries.relatie.personen.at(0).value(QStringLiteral("Geboortedatum")), QStringLiteral("1980-02-03T00:00:00"));
    EXPECT_EQ(vries.relatie.personen.at(0).size(), crm_koppeling::kPersoonTeksten.size());
    ASSERT_EQ(vries.relatie.adressen.size(), 2);
    // The main address without its id, the collateral's with it.
    EXPECT_FALSE(vries.relatie.adressen.at(0).contains(QStringLiteral("Id")));
    EXPECT_EQ(vries.relatie.adressen.at(0).value(QStringLiteral("Woonplaats")), QStringLiteral("Amsterdam"));
    EXPECT_EQ(vries.relatie.adressen.at(1).value(QStringLiteral("Id")), QStringLiteral("2"));
    EXPECT_EQ(vries.relatie.adressen.at(1).value(QStringLiteral("Bouwjaar")), QStringLiteral("1930"));
    // Three persons: listed, without persons; no addresses: none.
    EXPECT_EQ(a.relaties.at(1).naam, QStringLiteral("Smit"));
    EXPECT_TRUE(a.relaties.at(1).relatie.personen.isEmpty());
    EXPECT_TRUE(a.relaties.at(1).relatie.adressen.isEmpty());
}

TEST(CrmAntwoord, WhatDoesNotParseIsNoResultAndEarlierRelationsStay)
{
    const struct
    {
        QString uitvoer;
        int relaties;
        bool geenResultaat;
    } gevallen[] = {
        {QString(), 0, false},
        {QStringLiteral("?<Relaties/>"), 0, false},
        {QStringLiteral("<Relaties><Relatie><Naam>A</Naam></Relatie></Relaties>"), 1, false},
        {QStringLiteral("?Geen verbinding met de database"), 0, true},
        {QStringLiteral("?<Relaties><Relatie><Naam>A</Naam></Relatie><Relatie><Naam>B</Naa"), 1, true},
        {QStringLiteral("?<Relaties><Relatie><Naam>A & B</Naam></Relatie></Relaties>"), 0, true},
    };
    for (const auto &g : gevallen) {
        const CrmAntwoordT a = crm_koppeling::LeesAntwoord(g.uitvoer);
        EXPECT_EQ(a.relaties.size(), g.relaties) << g.uitvoer.toStdString();
        EXPECT_EQ(a.geenResultaat, g.geenResultaat) << g.uitvoer.toStdString();
    }
}

TEST(CrmConversies, TextsBecomeTheProgramsValues)
{
    const struct
    {
        int (*conversie)(const QString &);
        const char *tekst;
        int waarde;
    } gevallen[] = {
        {&crm_koppeling::BurgerlijkeStaat, "ongehuwd", 4},
        {&crm_koppeling::BurgerlijkeStaat, "", 2},
        {&crm_koppeling::BurgerlijkeStaat, "Gehuwd(huwelijkse voorwaarden)", 1},
        {&crm_koppeling::BurgerlijkeStaat, "PARTNERREGISTRATIE OP HUWELIJKSE VOORWAARDEN", 6},
        {&crm_koppeling::BurgerlijkeStaat, "weduwe", 2},
        {&crm_koppeling::BurgerlijkeStaat, "gescheiden", 8},
        {&crm_koppeling::Legitimatie, "PASPOORT", 1},
        {&crm_koppeling::Legitimatie, "Europese identiteitskaart", 6},
        {&crm_koppeling::Legitimatie, "bibliotheekpas", 0},
        {&crm_koppeling::Opleiding, "HBO", 5},
        {&crm_koppeling::Opleiding, "havo / vwo", 2},
        {&crm_koppeling::Opleiding, "Lager onderwijs", 0},
        {&crm_koppeling::Opleiding, "cursus", 7},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(g.conversie(QString::fromUtf8(g.tekst)), g.waarde) << g.tekst;

    EXPECT_EQ(crm_koppeling::Datum(QStringLiteral("2001-05-17T00:00:00")), MakeDate(17, 5, 2001));
    EXPECT_EQ(crm_koppeling::Datum(QStringLiteral("2001-05-17")), MakeDate(17, 5, 2001));
    for (const char *geen : {"", "onbekend", "0000-00-00T00:00:00", "2001-13-01", "2001-02-30", "17-05"})
        EXPECT_FALSE(crm_koppeling::Datum(QString::fromLatin1(geen)).has_value()) << geen;
}

TEST(CrmVenster, TheListShowsTheRelationsAndAChoiceItsPersonsAndAddresses)
{
    QStringList gezocht;
    TfrmCRMKoppeling venster([&](const QString &aTekst, const std::function<bool()> &) {
        gezocht << aTekst;
        return aTekst == QLatin1String("vries") ? kCrmTweeRelaties : QStringLiteral("?<Relaties><Kapot");
    });
    auto *selecteer = venster.findChild<QPushButton *>(QStringLiteral("crmOK"));
    ASSERT_NE(selecteer, nullptr);
    EXPECT_FALSE(selecteer->isEnabled());
    EXPECT_EQ(venster.label(QStringLiteral("lblRelatie")), QStringLiteral("-"));

    venster.zoekVeld()->setText(QStringLiteral("vries"));
    venster.Zoek();
    EXPECT_EQ(gezocht, QStringList{QStringLiteral("vries")});
    ASSERT_EQ(venster.lijst()->count(), 2);
    EXPECT_EQ(venster.lijst()->item(0)->text(), QStringLiteral("7\tDe Vries\tJan"));
    EXPECT_TRUE(venster.findChild<QWidget *>(QStringLiteral("pnWait"))->isHidden());

    venster.lijst()->setCurrentRow(0);
    EXPECT_TRUE(selecteer->isEnabled());
    EXPECT_EQ(venster.label(QStringLiteral("lblRelatie")), QStringLiteral("7 - De Vries"));
    EXPECT_EQ(venster.label(QStringLiteral("Persoon1")), QStringLiteral("Piet de Vries"));
    EXPECT_EQ(venster.label(QStringLiteral("Persoon2")), QStringLiteral("Els de Vries"));
    EXPECT_EQ(venster.label(QStringLiteral("lblHoofdWoonplaats")), QStringLiteral("Amsterdam"));
    EXPECT_EQ(venster.label(QStringLiteral("lblOnderpandStraat")), QStringLiteral("Kade"));
    ASSERT_TRUE(venster.gekozen().has_value());
    EXPECT_EQ(venster.gekozen()->personen.size(), 2);

    // A broken answer: only "geen resultaat", which chooses nothing.
    venster.zoekVeld()->setText(QStringLiteral("kapot"));
    venster.Zoek();
    ASSERT_EQ(venster.lijst()->count(), 1);
    EXPECT_EQ(venster.lijst()->item(0)->text(), QStringLiteral("geen resultaat"));
    venster.lijst()->setCurrentRow(0);
    EXPECT_FALSE(selecteer->isEnabled());
    EXPECT_EQ(venster.label(QStringLiteral("lblRelatie")), QStringLiteral("-"));
    EXPECT_FALSE(venster.gekozen().has_value());
}

TEST(CrmProgramma, TheSearchTextReachesTheProgramAsOneArgument)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    CrmProgrammaKoppelingT koppeling(map.path());
    // No program in the folder: an empty answer.
    EXPECT_TRUE(koppeling.zoek(QStringLiteral("Jansen")).isEmpty());

    const QString programma = QDir(map.path()).filePath(QStringLiteral("SarvelCRM.exe"));
    const QString argumenten = QDir(map.path()).filePath(QStringLiteral("argumenten.txt"));
    {
        QFile f(programma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '%1'\nprintf '?<Relaties/>'\n")
                    .arg(argumenten)
                    .toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    const QString tekst = QStringLiteral("a\" & rm x; echo 'b");
    EXPECT_EQ(koppeling.zoek(tekst).trimmed(), QStringLiteral("?<Relaties/>"));
    QFile f(argumenten);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList regels = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(regels, (QStringList{QStringLiteral("4"), QStringLiteral("R"), QStringLiteral("Naam"), QStringLiteral("C"), tekst}));
}

} // namespace

TEST(CrmVenster, ACrmProgramThatNeverEndsCanBeStoppedFromTheWaitPanel)
{
    QTemporaryDir map;
    const QString programma = QDir(map.path()).filePath(QStringLiteral("SarvelCRM.exe"));
    QFile script(programma);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    CrmProgrammaKoppelingT koppeling(map.path());
    TfrmCRMKoppeling venster([&](const QString &aTekst, const std::function<bool()> &aAfgebroken) {
        return koppeling.zoek(aTekst, aAfgebroken);
    });
    auto *afbreken = venster.findChild<QPushButton *>(QStringLiteral("btnAfbreken"));
    ASSERT_NE(afbreken, nullptr);
    auto *zoekKnop = venster.findChild<QPushButton *>(QStringLiteral("btnZoek"));
    ASSERT_NE(zoekKnop, nullptr);
    bool zoekUit = false;
    QTimer::singleShot(300, [&] {
        zoekUit = !zoekKnop->isEnabled();
        // A picture of the waiting window for whoever looks at it.
        const QString foto = qEnvironmentVariable("TARVO_CRM_SCREENSHOT");
        if (!foto.isEmpty()) {
            EXPECT_TRUE(venster.grab().save(foto));
        }
        afbreken->click();
    });
    venster.zoekVeld()->setText(QStringLiteral("vries"));
    QElapsedTimer tijd;
    tijd.start();
    venster.Zoek();
    EXPECT_LT(tijd.elapsed(), 20000) << "the wait ended at the click, not at the program's end";
    EXPECT_TRUE(zoekUit) << "no second search while one runs";
    EXPECT_EQ(venster.lijst()->count(), 0);
    EXPECT_TRUE(zoekKnop->isEnabled());
    EXPECT_TRUE(venster.findChild<QWidget *>(QStringLiteral("pnWait"))->isHidden());
}
