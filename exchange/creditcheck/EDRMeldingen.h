#pragma once

// The numbered messages of the EDR Works client, as the adviser reads them:
// one table, so every operation names its message by number and no text is
// written twice.

#include <QString>

enum class EDRMeldingT : int
{
    GeenAdres = 1,
    GeenInlog = 2,
    DemoPreCheck = 3,
    AanroepFoutmelding = 4,
    GeenRekening = 5,
    GeenLegitimatie = 6,
    DemoAanvraag = 7,
    DemoFactuur = 8,
    AanroepMislukt = 9,
    FactuurAangemaakt = 10,
    FactuurNietAangemaakt = 11,
    FactuurVeranderd = 12,
    FactuurNietVeranderd = 13,
    DemoContract = 14,
    ContractNietOpgeslagen = 15,
    UploadMislukt = 16,
    UploadGelukt = 17,
};

// The message's own text. Messages 4, 9, 15 and 16 are followed by the
// reason of a failure: EDRMeldingMetReden places it.
const QString &EDRMelding(EDRMeldingT aMelding);

// Message 4 or 9 with the error on a line of its own, message 16 with the
// error after it; message 15 names the folder between double quotes before
// the error's line.
QString EDRMeldingMetReden(EDRMeldingT aMelding, const QString &aReden, const QString &aMap = {});
