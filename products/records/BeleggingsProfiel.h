#pragma once

// An investor-profile questionnaire as an insurer or bank defines it in the
// product database (tables BeleggingsProfielDefinitie, BeleggingsProfielVragen
// and BeleggingsProfielAntwoorden): a title and logo, questions with lettered
// answers that score points, and up to eight named risk profiles, each
// covering a range of points. The investment-account and mixed-insurance
// pages ask the questions, combine the points of the chosen answers and name
// the profile; the advice report prints it. Plain values: the definition owns
// its questions and each question its answers.

#include <QString>

#include <vector>

class ProductDb;

// One answer of a question.
struct BeleggingsProfielAntwoordDataT
{
    QString Antwoord;
    int Volgorde = 0;
    int Punten = 0;
    // "a" for the first answer of its question, "b" for the second, ...
    QString Letter;

    // As the answer list shows it: the letter, ") " and the answer.
    QString getWeergave() const { return Letter + QStringLiteral(") ") + Antwoord; }
};

// One question with its answers in their Volgorde order.
struct BeleggingsProfielVraagDataT
{
    QString VraagGUID;
    QString VraagNummer;
    QString Vraag;
    QString RestVraag;
    // The trimmed question, one space and the trimmed rest.
    QString VolledigeVraag;
    // The trimmed rest is not empty.
    bool HeeftRestVraag = false;
    // At least 1.
    int AntwoordType = 1;
    bool AntwoordVerplicht = false;
    // The position of the chosen answer; -1 (none) when read, set by the
    // pages that ask the question.
    int GekozenAntwoord = -1;
    std::vector<BeleggingsProfielAntwoordDataT> Antwoorden;

    int getAantalAntwoorden() const { return static_cast<int>(Antwoorden.size()); }
};

// One named risk profile of a definition and the points it covers.
struct BeleggingsProfielT
{
    QString Naam;
    int MinPunten = 0;
    int MaxPunten = 0;
    // The fixed number of its column prefix: 1 ZeerDefensief, 2 Defensief,
    // 3 GematigdDefensief, 4 Neutraal, 5 GematigdOffensief, 6 Offensief,
    // 7 ZeerOffensief, 8 ExtreemOffensief.
    int ProfielNummer = 0;
};

class BeleggingsProfielDataT
{
public:
    // Reads the definition with that GUID from the product database
    // ("RazIvazidevizodUZ"), replacing what was read before. False, after
    // telling the user, when the product database cannot be opened or read;
    // the definition is then empty. A GUID without a definition reads true
    // with no profiles and no questions. A column the tables lack is reported
    // once ("Fieldnaam ... niet gevonden in de query.") and reads empty; after
    // a required column of a row read NULL, the rest of that row reads empty.
    bool Load(const QString &aGUID);
    bool Load(const QString &aGUID, ProductDb &aDb);

    // The number (1 to 8) of the first profile whose name equals aNaam
    // exactly; 0 when none does.
    int getProfielNummer(const QString &aNaam) const;

    int getAantalProfielen() const { return static_cast<int>(Profielen.size()); }
    int getAantalVragen() const { return static_cast<int>(Vragen.size()); }

    QString GUID;
    QString MaatschappijNaam;
    int MaatschappijID = 0;
    // How the pages combine the points of the chosen answers: 0 and 2 add
    // them up, 1 takes the lowest.
    int ScoreBerekening = 0;
    QString Titel;
    QString Logo;
    // The key of the definition's questions.
    QString ProfielGUID;
    // The profiles that have a name, in profile-number order (at most 8).
    std::vector<BeleggingsProfielT> Profielen;
    std::vector<BeleggingsProfielVraagDataT> Vragen;

private:
    void clear();
};
