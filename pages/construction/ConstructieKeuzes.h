#pragma once

// Which products the construction overview offers in its choices: the loan
// products of the arrangement, and per loan part the mixed insurances, the
// term-life insurances and the investment accounts, with the choices that
// link a policy or account of the current situation; and the free-standing
// term-life insurances. Pure rules over what the product database and the
// dossier tell (ConstructieKeuzeContextT); the page fills its combos from
// the answers.

#include "products/records/BlackboxRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

// One entry of a product choice after its "(Geen selectie)".
struct ConstructieKeuzeT
{
    QString naam;
    QString code;
    bool operator==(const ConstructieKeuzeT &) const = default;
};
using ConstructieKeuzesT = QList<ConstructieKeuzeT>;

// One of the first four existing savings policies.
struct ConstructieSpaarPolisT
{
    bool bankspaar = false;
    QString maatschappij; // VrijeMaatschappijNaam
};

struct ConstructieKeuzeContextT
{
    QString arrangement;
    int maatschappij = 0; // the lender of the arrangement
    int soortScenario = 0;
    bool heeftPartner = false;
    bool isNOVALMij = false;
    // The calculation's special settings.
    bool extraLenenBeleggers = false;
    bool extraLenenFondsenMix = false;
    // Doorlopend of the office's commission entry "NNFH"; empty without one.
    QString nnDoorlopend;
    // VrijeMaatschappijNaam of every counted existing life policy.
    QStringList levenPolissen;
    QList<ConstructieSpaarPolisT> spaarPolissen;
    // BestaandMaatschappij of every counted existing term-life policy.
    QStringList risicoPolissen;
    // FiscaleBehandeling of the first four existing investment accounts.
    QList<int> rekeningen;
};

// The entries of one row combo besides "(Geen selectie)", whether the combo
// is open, and the code chosen when the adviser has chosen none.
struct ConstructieRijKeuzesT
{
    ConstructieKeuzesT keuzes;
    bool open = true;
    QString standaard;
};

// The linking choices.
extern const ConstructieKeuzeT kKoppelLeven;
extern const ConstructieKeuzeT kKoppelSpaar;
extern const ConstructieKeuzeT kKoppelBankspaar;
extern const ConstructieKeuzeT kKoppelRisico;
extern const ConstructieKeuzeT kKoppelBelegging;
extern const ConstructieKeuzeT kKoppelBEW;
bool IsKoppelKeuze(const QString &aCode);

// Arrangement "NN" or "NNB".
bool IsNNArrangement(const QString &anArrangement);
// Whether the loan-product list of the arrangement offers the code.
bool ConstructieLeningAangeboden(const ConstructieKeuzeContextT &aContext, const QString &aCode);
// The mixed insurances for a loan product of form aVorm: aAlle the listed
// insurance products, aVerplicht the ones the loan product demands (empty:
// none demanded).
ConstructieRijKeuzesT ConstructieGemengdeKeuzes(const ConstructieKeuzeContextT &aContext, const QString &aLening,
                                                int aVorm, const QList<TProductInfo> &aAlle,
                                                const QList<TProductInfo> &aVerplicht);
// The term-life insurances of a row (aVerplicht: the demanded ones of kind 4).
ConstructieRijKeuzesT ConstructieRisicoKeuzes(const ConstructieKeuzeContextT &aContext,
                                              const QList<TProductInfo> &aAlle,
                                              const QList<TProductInfo> &aVerplicht);
// The free-standing term-life insurance.
ConstructieKeuzesT ConstructieLosseRisicoKeuzes(const ConstructieKeuzeContextT &aContext,
                                               const QList<TProductInfo> &aAlle);
// The investment accounts of a row (aVerplicht: the demanded accounts).
ConstructieRijKeuzesT ConstructieRekeningKeuzes(const ConstructieKeuzeContextT &aContext, int aVorm,
                                                const ConstructieKeuzesT &aAlle,
                                                const ConstructieKeuzesT &aVerplicht);
// The code a stored loan product is shown under: for lender 167 a code
// ending in "OFF" (any case) is shown as its "DAG" code.
QString ConstructieGetoondeLening(int aMaatschappij, const QString &aCode);
