// An insurer's investor-profile questionnaire read from the product database:
// the demonstration definition, profile ranges and numbers, question texts,
// lettered answers, the reader's rules for missing columns and required NULLs,
// an unknown or hostile GUID, and a product database that cannot be opened.

#include "core/platform/MiscClasses.h"
#include "products/records/BeleggingsProfiel.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kDemonstratie = QStringLiteral("{D3A5C0E1-7B42-4F19-9C6E-0A1B2C3D4E01}");

// The texts shown through ShowTarvoMessage while it lives.
class MeldingenT
{
public:
    MeldingenT()
    {
        SetTarvoMessageSink([this](const QString &, const QString &aTekst) { teksten << aTekst; });
    }
    ~MeldingenT() { SetTarvoMessageSink({}); }
    QStringList teksten;
};

// A definition "T" of test profiles, with questions of its own.
QString definitie(const QString &aProfielKolommen, const QString &aProfielWaarden)
{
    return QStringLiteral("INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, Titel, "
                          "ProfielGUID, %1) VALUES ('T', 'Test', 1, 'Test', 'TP', %2);\n")
        .arg(aProfielKolommen, aProfielWaarden);
}

TEST(BeleggingsProfiel, TheDemonstrationQuestionnaire)
{
    MeldingenT meldingen;
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(kDemonstratie, sharedTestProductDb()));
    EXPECT_EQ(profiel.GUID, kDemonstratie);
    EXPECT_EQ(profiel.MaatschappijNaam, QStringLiteral("Demonstratie"));
    EXPECT_EQ(profiel.Titel, QStringLiteral("Demonstratie beleggersprofiel"));
    EXPECT_EQ(profiel.ScoreBerekening, 0);
    ASSERT_EQ(profiel.getAantalProfielen(), 3);
    const int nummers[] = {2, 4, 6};
    const int van[] = {3, 5, 8};
    const int tot[] = {4, 7, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(profiel.Profielen[i].ProfielNummer, nummers[i]);
        EXPECT_EQ(profiel.Profielen[i].MinPunten, van[i]);
        EXPECT_EQ(profiel.Profielen[i].MaxPunten, tot[i]);
    }
    EXPECT_EQ(profiel.getProfielNummer(QStringLiteral("Neutraal")), 4);
    ASSERT_EQ(profiel.getAantalVragen(), 3);
    const BeleggingsProfielVraagDataT &derde = profiel.Vragen[2];
    EXPECT_EQ(derde.VraagNummer, QStringLiteral("3"));
    EXPECT_EQ(derde.VolledigeVraag,
              QStringLiteral("Hoeveel ervaring heeft u met beleggen in aandelen of beleggingsfondsen?"));
    EXPECT_TRUE(derde.HeeftRestVraag);
    EXPECT_TRUE(derde.AntwoordVerplicht);
    EXPECT_EQ(derde.GekozenAntwoord, -1) << "nothing chosen when read";
    for (const BeleggingsProfielVraagDataT &vraag : profiel.Vragen)
        EXPECT_EQ(vraag.getAantalAntwoorden(), 3) << qPrintable(vraag.Vraag);
    EXPECT_EQ(profiel.Vragen[0].Antwoorden[2].getWeergave(), QStringLiteral("c) Langer dan 15 jaar."));
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << qPrintable(meldingen.teksten.join(u'|'));
}

TEST(BeleggingsProfiel, ProfilesKeepTheirNumbersAndARangeInEitherOrder)
{
    TestProductDbT db(definitie(QStringLiteral("DefensiefNaam, DefensiefMin, DefensiefMax, NeutraalNaam, NeutraalMin, "
                                               "NeutraalMax, OffensiefNaam, OffensiefMin, OffensiefMax"),
                                QStringLiteral("'Voorzichtig', 0, 10, '', 11, 19, 'Avontuurlijk', 40, 30")));
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(QStringLiteral("T"), db.db()));
    ASSERT_EQ(profiel.getAantalProfielen(), 2) << "a profile without a name does not exist";
    EXPECT_EQ(profiel.Profielen[0].ProfielNummer, 2);
    EXPECT_EQ(profiel.Profielen[1].ProfielNummer, 6);
    EXPECT_EQ(profiel.Profielen[1].MinPunten, 30);
    EXPECT_EQ(profiel.Profielen[1].MaxPunten, 40);
    EXPECT_EQ(profiel.getProfielNummer(QStringLiteral("Avontuurlijk")), 6);
    EXPECT_EQ(profiel.getProfielNummer(QStringLiteral("Offensief")), 0) << "the name shown, not the column";
    EXPECT_EQ(profiel.getProfielNummer(QStringLiteral("avontuurlijk")), 0) << "exactly";
    EXPECT_EQ(profiel.getProfielNummer(QString()), 0);

    TestProductDbT neutraal(definitie(QStringLiteral("NeutraalNaam, NeutraalMin, NeutraalMax"),
                                      QStringLiteral("'Neutraal', 30, 20")));
    ASSERT_TRUE(profiel.Load(QStringLiteral("T"), neutraal.db()));
    ASSERT_EQ(profiel.getAantalProfielen(), 1);
    EXPECT_EQ(profiel.Profielen[0].MinPunten, 20);
    EXPECT_EQ(profiel.Profielen[0].MaxPunten, 30);
    EXPECT_EQ(profiel.Profielen[0].ProfielNummer, 4);
}

TEST(BeleggingsProfiel, QuestionTextsAnswerTypesAndLetteredAnswers)
{
    TestProductDbT db(definitie(QStringLiteral("NeutraalNaam"), QStringLiteral("'Neutraal'"))
                      + QStringLiteral(
                          "INSERT INTO BeleggingsProfielVragen (VraagGUID, ProfielGUID, VraagNummer, Vraag, "
                          "RestVraag, AntwoordType, AntwoordVerplicht, Volgorde) VALUES "
                          "('V2', 'TP', '2b', '  Tweede vraag ', NULL, -3, 0, 2), "
                          "('V1', 'tp', '1', 'Eerste vraag', '  en de rest  ', 0, 1, 1), "
                          "('V3', 'TP', '3', 'Derde vraag', '   ', 2, 1, 3);\n"
                          "INSERT INTO BeleggingsProfielAntwoorden (VraagGUID, Antwoord, Volgorde, Punten) VALUES "
                          "('V1', 'Derde', 3, 30), ('V1', 'Eerste', 1, 10), ('V1', 'Tweede', 2, 20);\n"));
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(QStringLiteral("T"), db.db()));
    ASSERT_EQ(profiel.getAantalVragen(), 3);
    const BeleggingsProfielVraagDataT &eerste = profiel.Vragen[0];
    EXPECT_EQ(eerste.VraagGUID, QStringLiteral("V1"));
    EXPECT_EQ(eerste.VolledigeVraag, QStringLiteral("Eerste vraag en de rest"));
    EXPECT_TRUE(eerste.HeeftRestVraag);
    EXPECT_EQ(eerste.AntwoordType, 1) << "0 reads as 1";
    ASSERT_EQ(eerste.getAantalAntwoorden(), 3);
    const char *letters[] = {"a", "b", "c"};
    const char *weergaven[] = {"a) Eerste", "b) Tweede", "c) Derde"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eerste.Antwoorden[i].Letter, QString::fromLatin1(letters[i]));
        EXPECT_EQ(eerste.Antwoorden[i].Volgorde, i + 1);
        EXPECT_EQ(eerste.Antwoorden[i].Punten, 10 * (i + 1));
        EXPECT_EQ(eerste.Antwoorden[i].getWeergave(), QString::fromLatin1(weergaven[i]));
    }

    const BeleggingsProfielVraagDataT &tweede = profiel.Vragen[1];
    EXPECT_EQ(tweede.VolledigeVraag, QStringLiteral("Tweede vraag ")) << "the question and one space";
    EXPECT_FALSE(tweede.HeeftRestVraag);
    EXPECT_EQ(tweede.AntwoordType, 1) << "below 1 reads as 1";
    EXPECT_FALSE(tweede.AntwoordVerplicht);
    EXPECT_EQ(tweede.getAantalAntwoorden(), 0);
    EXPECT_EQ(profiel.Vragen[2].VolledigeVraag, QStringLiteral("Derde vraag "));
    EXPECT_FALSE(profiel.Vragen[2].HeeftRestVraag);
    EXPECT_EQ(profiel.Vragen[2].AntwoordType, 2);
}

TEST(BeleggingsProfiel, AnUnknownOrHostileGuidReadsNothing)
{
    MeldingenT meldingen;
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(kDemonstratie, sharedTestProductDb()));
    for (const QString &guid : {QStringLiteral("{00000000-0000-0000-0000-000000000000}"),
                                QStringLiteral("x' OR '1'='1"), QString()}) {
        SCOPED_TRACE(guid.toStdString());
        EXPECT_TRUE(profiel.Load(guid, sharedTestProductDb()));
        EXPECT_EQ(profiel.GUID, guid);
        EXPECT_TRUE(profiel.MaatschappijNaam.isEmpty()) << "nothing of the definition read before stays";
        EXPECT_EQ(profiel.getAantalProfielen(), 0);
        EXPECT_EQ(profiel.getAantalVragen(), 0);
    }
    EXPECT_TRUE(profiel.Load(kDemonstratie.toLower(), sharedTestProductDb()));
    EXPECT_EQ(profiel.getAantalVragen(), 3) << "GUIDs in any case";
    EXPECT_TRUE(meldingen.teksten.isEmpty());
}

TEST(BeleggingsProfiel, AProductDatabaseThatCannotBeOpenedIsReported)
{
    MeldingenT meldingen;
    ProductDb ontbreekt(QStringLiteral("/nonexistent/RazIvazidevizodUZ.db"));
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(kDemonstratie, sharedTestProductDb()));
    EXPECT_FALSE(profiel.Load(kDemonstratie, ontbreekt));
    EXPECT_EQ(meldingen.teksten,
              QStringList{QStringLiteral(
                  "De RazIvazidevizodUZ kon niet worden geopend om het beleggingsprofiel in te lezen.")});
    EXPECT_TRUE(profiel.GUID.isEmpty());
    EXPECT_EQ(profiel.getAantalProfielen(), 0);
    EXPECT_EQ(profiel.getAantalVragen(), 0);
}

TEST(BeleggingsProfiel, AMissingColumnIsReportedOnceAndReadsEmpty)
{
    MeldingenT meldingen;
    // Tables of an older product database: no Logo, no AntwoordVerplicht.
    TestProductDbT db(QStringLiteral(
        "DROP TABLE BeleggingsProfielDefinitie;\n"
        "CREATE TABLE BeleggingsProfielDefinitie (GUID TEXT, MaatschappijNaam TEXT, MaatschappijID INTEGER, "
        "ScoreBerekening INTEGER, Titel TEXT, ProfielGUID TEXT, NeutraalNaam TEXT, NeutraalMin INTEGER, "
        "NeutraalMax INTEGER);\n"
        "INSERT INTO BeleggingsProfielDefinitie VALUES ('T', 'Test', 1, 1, 'Titel', 'TP', 'Neutraal', 1, 9);\n"
        "DROP TABLE BeleggingsProfielVragen;\n"
        "CREATE TABLE BeleggingsProfielVragen (VraagGUID TEXT, ProfielGUID TEXT, VraagNummer TEXT, Vraag TEXT, "
        "RestVraag TEXT, AntwoordType INTEGER, Volgorde INTEGER);\n"
        "INSERT INTO BeleggingsProfielVragen VALUES ('V1', 'TP', '1', 'Een', '', 1, 1), "
        "('V2', 'TP', '2', 'Twee', '', 1, 2);\n"
        "INSERT INTO BeleggingsProfielAntwoorden (VraagGUID, Antwoord, Volgorde, Punten) VALUES "
        "('V2', 'Ja', 1, 5);\n"));
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(QStringLiteral("T"), db.db()));
    EXPECT_EQ(meldingen.teksten,
              (QStringList{QStringLiteral("Fieldnaam Logo niet gevonden in de query."),
                           QStringLiteral("Fieldnaam ZeerDefensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam DefensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam GematigdDefensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam GematigdOffensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam OffensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam ZeerOffensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam ExtreemOffensiefNaam niet gevonden in de query."),
                           QStringLiteral("Fieldnaam AntwoordVerplicht niet gevonden in de query.")}))
        << "each once, though two questions lack it";
    EXPECT_TRUE(profiel.Logo.isEmpty());
    EXPECT_EQ(profiel.Titel, QStringLiteral("Titel"));
    EXPECT_EQ(profiel.ScoreBerekening, 1);
    ASSERT_EQ(profiel.getAantalProfielen(), 1);
    EXPECT_EQ(profiel.Profielen[0].ProfielNummer, 4);
    ASSERT_EQ(profiel.getAantalVragen(), 2) << "loading goes on";
    EXPECT_FALSE(profiel.Vragen[0].AntwoordVerplicht);
    ASSERT_EQ(profiel.Vragen[1].getAantalAntwoorden(), 1);
    EXPECT_EQ(profiel.Vragen[1].Antwoorden[0].getWeergave(), QStringLiteral("a) Ja"));
}

TEST(BeleggingsProfiel, AfterARequiredNullTheRestOfTheRowReadsEmpty)
{
    TestProductDbT db(QStringLiteral(
        "INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, Titel, ProfielGUID, "
        "NeutraalNaam) VALUES ('T', 'Test', NULL, 'Titel', 'TP', 'Neutraal');\n"
        "INSERT INTO BeleggingsProfielDefinitie (GUID, MaatschappijNaam, MaatschappijID, Titel, Logo, ProfielGUID) "
        "VALUES ('U', 'Test', 2, 'Titel', 'logo.bmp', 'UP');\n"
        "INSERT INTO BeleggingsProfielVragen (VraagGUID, ProfielGUID, VraagNummer, Vraag, RestVraag, Volgorde) "
        "VALUES ('V1', 'UP', NULL, 'Een', 'rest', 1);\n"
        "INSERT INTO BeleggingsProfielAntwoorden (VraagGUID, Antwoord, Volgorde, Punten) VALUES "
        "('V1', 'Ja', 1, 5);\n"));
    BeleggingsProfielDataT profiel;
    ASSERT_TRUE(profiel.Load(QStringLiteral("T"), db.db()));
    EXPECT_EQ(profiel.MaatschappijNaam, QStringLiteral("Test"));
    EXPECT_EQ(profiel.MaatschappijID, 0);
    EXPECT_TRUE(profiel.Titel.isEmpty());
    EXPECT_TRUE(profiel.ProfielGUID.isEmpty());
    EXPECT_EQ(profiel.getAantalProfielen(), 0);

    ASSERT_TRUE(profiel.Load(QStringLiteral("U"), db.db()));
    EXPECT_EQ(profiel.Logo, QStringLiteral("logo.bmp"));
    ASSERT_EQ(profiel.getAantalVragen(), 1);
    const BeleggingsProfielVraagDataT &vraag = profiel.Vragen[0];
    EXPECT_EQ(vraag.VolledigeVraag, QStringLiteral("Een rest"));
    EXPECT_TRUE(vraag.VraagGUID.isEmpty()) << "read after the NULL question number";
    EXPECT_EQ(vraag.getAantalAntwoorden(), 0);
}

} // namespace
