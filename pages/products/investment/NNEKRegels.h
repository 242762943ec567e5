#pragma once

// The rules of the NN fund-mosaic account that need no form: how the
// stored investor profiles are shown and sent, the highest return a
// portfolio allows, the input checks before calculating and the product's
// limits after it, and the questionnaire answers the application sends.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The account stores profiles as 1, 2, 4, 6 and 7; the page shows them as
// profile 33..37 or portfolio 28..32 and the service takes a step 5..1.
// Other stored values show nothing (0) and send 0.
int NNEKProfielTonen(int aOpgeslagen);
int NNEKPortefeuilleTonen(int aOpgeslagen);
int NNEKProfielstap(int aOpgeslagen);
// From a shown profile (33..37) or portfolio (28..32) back to the stored
// value; 0 for anything else.
int NNEKProfielOpslaan(int aGetoond);

// The controls a check names; the page maps them to its own.
enum class NNEKVeldT
{
    Geen,
    EigenProfiel,
    Portefeuille,
    Uitgangssituatie,
    Eenmalig,
    Periodiek,
    Termijn,
    Onttrekking,
    OnttrekkingTermijn,
    Looptijd,
    Uitkomst,
    Aankoopkosten,
    Verkoopkosten,
    Beheerskosten,
    Rendement,
    Doel
};

struct NNEKBevindingT
{
    QString tekst;
    NNEKVeldT veld = NNEKVeldT::Geen;
};

// The page's controls (empty when not set), as the checks read them.
// Profiles and portfolio are the shown values.
struct NNEKInvoerT
{
    std::optional<int> eigenProfiel;
    std::optional<int> portefeuille;
    std::optional<int> uitkomst;
    std::optional<int> situatie;
    std::optional<double> eenmalig;
    std::optional<double> periodiek;
    std::optional<int> termijn;
    std::optional<double> onttrekking;
    std::optional<int> onttrekkingTermijn;
    std::optional<int> looptijd;
    std::optional<double> doel;
    std::optional<double> rendement;
    std::optional<double> aankoopkosten;
    std::optional<double> verkoopkosten;
    std::optional<double> beheerskosten;
    double ingebracht = 0;
    // The product module's smallest periodic withdrawal.
    double minimaleOnttrekking = 0;
};

// The first input check that fails; none when all pass.
std::optional<NNEKBevindingT> NNEKControleerInvoer(const NNEKInvoerT &anInvoer);

// The amounts after calculating, as the limits read them.
struct NNEKLimietInvoerT
{
    int situatie = 0;
    double doel = 0;
    double eenmalig = 0;
    double periodiek = 0;
    int termijn = 0;
    double ingebracht = 0;
    int looptijdJaren = 0;
    int leningMaanden = 0;
    double maximaalDoel = 0;
    double minimaalDoel = 0;
};

// The first product limit that is broken; none when all hold.
std::optional<NNEKBevindingT> NNEKControleerLimieten(const NNEKLimietInvoerT &anInvoer);

// The return the page keeps and the message when it had to lower it. A
// portfolio's maximum comes from the product values 168..172.
struct NNEKRendementT
{
    double rendement = 0;
    QString melding;
};
NNEKRendementT NNEKControleerRendement(std::optional<double> aRendement, bool aNHG, std::optional<int> aPortefeuille,
                                       const std::function<double(int anId, double aDefault)> &aWaarde);

// The answers of the first twelve questions from the account's answers
// text ("Q1=3#Q2=12#..."): the number after "<id>=" up to "#" or the end;
// a question not found, or an answer that is not a number, counts 0.
std::array<int, 12> NNEKAntwoorden(const QStringList &someVraagIds, const QString &someAntwoorden);

namespace nnek {
inline const QString kMaximaalRendementNHG =
    QStringLiteral("Het maximale rendement dat mogelijk is, is 8%. Een hoger rendement is bij NHG niet toegestaan.");
inline const QString kNegatief = QStringLiteral("Het beleggingsresultaat wordt negatief. Leg meer in of onttrek minder.");
inline const QString kBerekeningMislukt =
    QStringLiteral("De berekening moet succesvol verlopen om verder te kunnen gaan.");
} // namespace nnek
