#pragma once

#include "products/contract/BeleggingBlackbox.h"

class BlackboxControllerT;

// De Goudse's investment account ("BRGDS"): the client's risk profile and
// fund from twenty answers through "GoudseBelKarakter.dll" (the Risicoprofiel
// document), and the projection through the service BeleggingsRekening of
// "rekGoudse.dll" behind the Goudse transport.
//
// The profile library is loaded by the first instance and stays loaded until
// the program ends, so every instance keeps its entry.
class TGoudseBelegging : public BeleggingBlackboxT
{
public:
    // Loads the library entry; raises ETarvoError with the Dutch text when
    // the file is missing, cannot be loaded or lacks the entry.
    explicit TGoudseBelegging(ProductDb &aDb);

    static QString Code() { return QStringLiteral("BRGDS"); }

    // The answers as one text ("2;3;1;": one digit and a separator per
    // question); an empty text answers 1 to every question. 1 when the
    // library determined the profile ("OK"): the answers out are rewritten
    // and the funds get their shares; otherwise 0 with ProfielFonds cleared.
    int bepaalBeleggingsKarakter(const QString &anAntwoordenIn, QString &anAntwoordenUit);
    // The same over lists: a list of one text is that text, a list of single
    // answers is joined with ";"; the answers out one per item.
    int BepaalBeleggingsKarakter(const QStringList &anAntwoordenIn, QStringList &anAntwoordenUit) override;
    // The projection: 0 done, 1 when the call failed (foutmelding set).
    int Bereken() override;

    // Releases the shared library (at program end; tests start afresh).
    static void ontlaadBibliotheek();

    static constexpr int kAantalVragen = 20;
    static constexpr const char *kBestand = "GoudseBelKarakter.dll";
};

// Makes the controller create a TGoudseBelegging for "BRGDS".
void registreerGoudseBelegging(BlackboxControllerT &aController);
