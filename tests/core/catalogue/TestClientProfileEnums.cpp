// The answer enumerations of the client profiles and of the fixed investor
// profile: each table's shape and field class, entry order that is not value
// order, and texts kept exactly as stored profiles and reports know them.

#include "core/catalogue/ClientProfileFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct ProfielTabelT
{
    const char *naam;
    std::function<const EnumerationT &()> enumeratie;
    std::function<std::unique_ptr<DataEnumerationFieldT>()> veld;
    int aantal;
    int eersteWaarde;
    const char *eersteTekst;
    int laatsteWaarde;
    const char *laatsteTekst;
};

template <class Enumeratie, class Veld>
ProfielTabelT rij(const char *aNaam, int anAantal, int aEerste, const char *aEersteTekst, int aLaatste,
                  const char *aLaatsteTekst)
{
    return {aNaam,
            []() -> const EnumerationT & { return Enumeratie::getInstance(); },
            [] { return std::unique_ptr<DataEnumerationFieldT>(new Veld(QStringLiteral("Veld"))); },
            anAantal,
            aEerste,
            aEersteTekst,
            aLaatste,
            aLaatsteTekst};
}

const ProfielTabelT kTabellen[] = {
    rij<TypeKlantProfielNewAlgemeenVraagSoortEnumerationT, TypeKlantProfielNewAlgemeenVraagSoortFieldT>(
        "TypeKlantProfielNewAlgemeenVraagSoort", 12, 0, "Alleenstaand.", 11,
        "Thuiswonend/alleenstaand, gaan samenwonen."),
    rij<TypeKlantProfielNew2VraagSoortEnumerationT, TypeKlantProfielNew2VraagSoortFieldT>(
        "TypeKlantProfielNew2VraagSoort", 9, 0,
        "Nu lekker kunnen leven, geld opzij leggen voor inkomen later is voor mij minder belangrijk.", 8, "Anders:"),
    rij<TypeKlantProfielNew3VraagSoortEnumerationT, TypeKlantProfielNew3VraagSoortFieldT>(
        "TypeKlantProfielNew3VraagSoort", 12, 0, "Ik kan het helemaal niet inschatten.", 11,
        "Ja, van een bepaalde leeftijd."),
    rij<TypeKlantProfielNew4VraagSoortEnumerationT, TypeKlantProfielNew4VraagSoortFieldT>(
        "TypeKlantProfielNew4VraagSoort", 15, 0, "Ik zoek altijd zoveel mogelijk zekerheid.", 14, "Anders:"),
    rij<TypeKlantProfielNew6VraagSoortEnumerationT, TypeKlantProfielNew6VraagSoortFieldT>(
        "TypeKlantProfielNew6VraagSoort", 42, 0, "Daar weet ik niets van.", 41, "Geen kapitaal opbouwen."),
    rij<TypeKlantProfielNew7VraagSoortEnumerationT, TypeKlantProfielNew7VraagSoortFieldT>(
        "TypeKlantProfielNew7VraagSoort", 36, 0, "Daar weet ik niets van.", 35, "Ja, namelijk €"),
    rij<TypeKlantProfielNew8VraagSoortEnumerationT, TypeKlantProfielNew8VraagSoortFieldT>(
        "TypeKlantProfielNew8VraagSoort", 21, 0, "Daar weet ik niets van.", 20, "Ik wil mij hiertegen niet verzekeren."),
    rij<TypeKlantProfielNew9VraagSoortEnumerationT, TypeKlantProfielNew9VraagSoortFieldT>(
        "TypeKlantProfielNew9VraagSoort", 25, 0, "Daar weet ik niets van.", 24, "Anders:"),
    rij<TypeKlantProfielNew10VraagSoortEnumerationT, TypeKlantProfielNew10VraagSoortFieldT>(
        "TypeKlantProfielNew10VraagSoort", 17, 0, "Daar weet ik niets van.", 16, "Niet van toepassing."),
    rij<TypeKlantProfielNew11VraagSoortEnumerationT, TypeKlantProfielNew11VraagSoortFieldT>(
        "TypeKlantProfielNew11VraagSoort", 18, 0, "Daar weet ik niets van.", 17, "Nee."),
    rij<TypeKlantProfielAlgemeenVraagSoortEnumerationT, TypeKlantProfielAlgemeenVraagSoortFieldT>(
        "TypeKlantProfielAlgemeenVraagSoort", 11, 2, "Daar weet ik niets van.", 10,
        "Een wereldreis ooit te kunnen maken."),
    rij<TypeKlantProfielInkomenVraagSoortEnumerationT, TypeKlantProfielInkomenVraagSoortFieldT>(
        "TypeKlantProfielInkomenVraagSoort", 6, 0, "Dalend.", 4, "Ja, vanaf een bepaalde leeftijd."),
    rij<TypeKlantProfielRisicoVraagSoortEnumerationT, TypeKlantProfielRisicoVraagSoortFieldT>(
        "TypeKlantProfielRisicoVraagSoort", 14, 0, "Ik zoek altijd zoveel mogelijk zekerheid.", 13, "Rendement."),
    rij<TypeKlantProfielHypothekenVraagSoortEnumerationT, TypeKlantProfielHypothekenVraagSoortFieldT>(
        "TypeKlantProfielHypothekenVraagSoort", 42, 2, "Daar weet ik niets van.", 41, "Deels"),
    rij<TypeKlantProfielVermogenVraagSoortEnumerationT, TypeKlantProfielVermogenVraagSoortFieldT>(
        "TypeKlantProfielVermogenVraagSoort", 21, 0, "Geen.", 20, "Voor mij niet meer van toepassing."),
    rij<TypeKlantProfielArbeidsOngVraagSoortEnumerationT, TypeKlantProfielArbeidsOngVraagSoortFieldT>(
        "TypeKlantProfielArbeidsOngVraagSoort", 18, 2, "Daar weet ik niets van.", 17,
        "Ik wil mij hiervoor zeer beperkt verzekeren."),
    rij<TypeKlantProfielPensioenVraagSoortEnumerationT, TypeKlantProfielPensioenVraagSoortFieldT>(
        "TypeKlantProfielPensioenVraagSoort", 22, 2, "Daar weet ik niets van.", 21,
        "Voor mij niet meer van toepassing."),
    rij<TypeKlantProfielNabestaandenVraagSoortEnumerationT, TypeKlantProfielNabestaandenVraagSoortFieldT>(
        "TypeKlantProfielNabestaandenVraagSoort", 17, 0, "Daar weet ik genoeg van.", 16, "Wil ik niet verzekeren."),
    rij<TypeKlantProfielDisclaimerVraagSoortEnumerationT, TypeKlantProfielDisclaimerVraagSoortFieldT>(
        "TypeKlantProfielDisclaimerVraagSoort", 3, 0, "Niet afdrukken", 2, "Afdrukken, met aanvulling"),
    rij<TypeVraagSoortEnumerationT, TypeVraagSoortFieldT>(
        "TypeVraagSoort", 29, 0, "Ja, ik weet precies waar ik al mijn opbrengsten aan ga uitgeven.", 28,
        "AEGON Duurzaam Aandelen Fonds"),
};

std::vector<int> waarden(const EnumerationT &anEnumeratie)
{
    std::vector<int> result;
    for (int i = 0; i < anEnumeratie.count(); ++i)
        result.push_back(anEnumeratie.valueForIndex(i));
    return result;
}

std::vector<int> reeks(int aVan, int aTot)
{
    std::vector<int> result;
    for (int w = aVan; w <= aTot; ++w)
        result.push_back(w);
    return result;
}

std::vector<int> achterElkaar(std::initializer_list<std::vector<int>> someDelen)
{
    std::vector<int> result;
    for (const auto &deel : someDelen)
        result.insert(result.end(), deel.begin(), deel.end());
    return result;
}

QString tekst(const EnumerationT &anEnumeratie, int aWaarde) { return anEnumeratie.displayNameForValue(aWaarde); }

TEST(ClientProfileEnums, EveryTableHasItsShapeAndItsFieldClass)
{
    for (const ProfielTabelT &t : kTabellen) {
        SCOPED_TRACE(t.naam);
        const EnumerationT &e = t.enumeratie();
        EXPECT_EQ(&e, &t.enumeratie()) << "one instance per program";
        ASSERT_EQ(e.count(), t.aantal);
        EXPECT_EQ(e.valueForIndex(0), t.eersteWaarde);
        EXPECT_EQ(e.displayNameForIndex(0), QString::fromUtf8(t.eersteTekst));
        EXPECT_EQ(e.valueForIndex(t.aantal - 1), t.laatsteWaarde);
        EXPECT_EQ(e.displayNameForIndex(t.aantal - 1), QString::fromUtf8(t.laatsteTekst));
        EXPECT_EQ(e.displayNameForValue(99), QStringLiteral("??"));

        const auto veld = t.veld();
        EXPECT_EQ(veld->className(), QString::fromLatin1(t.naam) + QStringLiteral("FieldT"));
        EXPECT_EQ(&veld->getEnumeration(), &e);
        EXPECT_EQ(veld->getValue(), 0) << "a new field reads as 0";
        EXPECT_TRUE(veld->isNull());
    }
}

TEST(ClientProfileEnums, EntriesStandInThePagesOrderNotInValueOrder)
{
    const auto &hypotheken = TypeKlantProfielNew6VraagSoortEnumerationT::getInstance();
    EXPECT_EQ(waarden(hypotheken), achterElkaar({reeks(0, 12), {39}, reeks(13, 38), {40, 41}}));
    EXPECT_EQ(tekst(hypotheken, 39), QStringLiteral("Waaruit blijkt dat?"));

    const auto &algemeen = TypeKlantProfielNewAlgemeenVraagSoortEnumerationT::getInstance();
    EXPECT_EQ(waarden(algemeen), reeks(0, 11));
    EXPECT_EQ(algemeen.displayNameForIndex(algemeen.count() - 2), QStringLiteral("Daar weet ik heel veel van."))
        << "11 comes after the knowledge answers, not after the marital statuses";

    // The other tables of the questionnaire happen to list their values in order.
    for (const ProfielTabelT &t : kTabellen) {
        const QByteArray naam(t.naam);
        if (naam.startsWith("TypeKlantProfielNew") && naam != "TypeKlantProfielNew6VraagSoort") {
            EXPECT_EQ(waarden(t.enumeratie()), reeks(0, t.aantal - 1)) << t.naam;
        }
    }
}

TEST(ClientProfileEnums, TextsAreKeptExactly)
{
    const auto &risico = TypeKlantProfielNew4VraagSoortEnumerationT::getInstance();
    EXPECT_EQ(tekst(risico, 1), QStringLiteral("Ik waag wel eens een gokje, maar vermijd grote risico\u2019s."));
    EXPECT_EQ(tekst(risico, 2),
              QStringLiteral("Ik accepteer onzekerheid en kan goed leven met financi\u00eble risico\u2019s."));
    for (int waarde : {8, 11})
        EXPECT_TRUE(tekst(risico, waarde).contains(QStringLiteral("risico\u2019s"))) << waarde;
    EXPECT_EQ(tekst(TypeKlantProfielNew2VraagSoortEnumerationT::getInstance(), 0),
              QStringLiteral("Nu lekker kunnen leven, geld opzij leggen voor inkomen later is voor mij minder "
                             "belangrijk."));
    EXPECT_EQ(tekst(TypeKlantProfielNew7VraagSoortEnumerationT::getInstance(), 21),
              QStringLiteral("Ten dele, het kapitaal op de einddatum mag deels afhankelijk zijn van het rendement. "));
    EXPECT_EQ(tekst(TypeKlantProfielNew3VraagSoortEnumerationT::getInstance(), 1), QStringLiteral("\u00bd jaar tot 1 jaar."));
    EXPECT_EQ(tekst(TypeKlantProfielNew10VraagSoortEnumerationT::getInstance(), 1),
              QStringLiteral("Ik weet daar weinig van."));
}

TEST(OlderClientProfileEnums, KnowledgeAnswersStoreCodesNotPositions)
{
    const auto &algemeen = TypeKlantProfielAlgemeenVraagSoortEnumerationT::getInstance();
    const auto &nabestaanden = TypeKlantProfielNabestaandenVraagSoortEnumerationT::getInstance();
    for (const EnumerationT *e : {static_cast<const EnumerationT *>(&algemeen),
                                  static_cast<const EnumerationT *>(&nabestaanden)}) {
        EXPECT_EQ(tekst(*e, 2), QStringLiteral("Daar weet ik niets van."));
        EXPECT_EQ(tekst(*e, 0), QStringLiteral("Daar weet ik genoeg van."));
    }
    EXPECT_EQ(waarden(algemeen), achterElkaar({{2, 1, 0}, reeks(3, 10)}));
    EXPECT_EQ(waarden(nabestaanden), reeks(0, 16)) << "the same texts, in another order";
    for (const EnumerationT *e :
         {static_cast<const EnumerationT *>(&TypeKlantProfielHypothekenVraagSoortEnumerationT::getInstance()),
          static_cast<const EnumerationT *>(&TypeKlantProfielArbeidsOngVraagSoortEnumerationT::getInstance()),
          static_cast<const EnumerationT *>(&TypeKlantProfielPensioenVraagSoortEnumerationT::getInstance())}) {
        const std::vector<int> alle = waarden(*e);
        EXPECT_EQ(std::vector<int>(alle.begin(), alle.begin() + 4), (std::vector<int>{2, 1, 0, 3}));
    }

    const auto &inkomen = TypeKlantProfielInkomenVraagSoortEnumerationT::getInstance();
    EXPECT_EQ(waarden(inkomen), (std::vector<int>{0, 1, 2, 3, 5, 4}));
    EXPECT_EQ(tekst(inkomen, 5), QStringLiteral("Nee."));
}

TEST(OlderClientProfileEnums, TextsAreKeptExactly)
{
    const auto &risico = TypeKlantProfielRisicoVraagSoortEnumerationT::getInstance();
    EXPECT_EQ(tekst(risico, 1), QStringLiteral("Ik waag wel eens een gokje, maar vermijd grote risico's."));
    EXPECT_EQ(tekst(risico, 2),
              QStringLiteral("Ik accepteer onzekerheid en kan goed leven met financi\u00eble risico's. "));
    EXPECT_EQ(tekst(risico, 11), QStringLiteral("Hoe meer risico's zijn uitgesloten hoe beter ik me voel."));
    EXPECT_EQ(tekst(TypeKlantProfielHypothekenVraagSoortEnumerationT::getInstance(), 18),
              QStringLiteral("Ik kies niet voor flexibiliteit, kan derhalve niet onttrekken en betaal hierdoor tot op "
                             "zekere hoogte minder belasting over mijn opgebouwde waarde. "));
}

TEST(InvestorProfileEnums, AnswersListZeroTwoOneThreeAndOn)
{
    const auto &vraagSoort = TypeVraagSoortEnumerationT::getInstance();
    EXPECT_EQ(waarden(vraagSoort), achterElkaar({{0, 2, 1}, reeks(3, 28)}));
    EXPECT_EQ(tekst(vraagSoort, 2), QStringLiteral("Nee, misschien wel weer beleggen."));
    EXPECT_EQ(tekst(vraagSoort, 13),
              QStringLiteral("Voor onverwacht hoge uitgave in de toekomstwil ik geld hebben opgebouwd."));
}

} // namespace
