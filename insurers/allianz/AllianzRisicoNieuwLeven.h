#pragma once

#include "insurers/allianz/AllianzBase.h"

// Allianz's term life ("ALIRNL"), priced by Allianz's wrapper program through
// the base. The product adds the one-year-risk and commission attributes to
// the request and reads the term premium ("<termijnpremie>") and the yearly
// premiums ("<jaarpremies>") from the answer. The base's premium-term rules
// are switched off; instead the premium-paying years the engine answers must
// match the premium term asked.
class AllianzRisicoNieuwLevenBBT : public AllianzBaseBBT
{
public:
    using AllianzBaseBBT::AllianzBaseBBT;

    static VerzekeringModuleInfoT klasseInfo();
    VerzekeringModuleInfoT moduleInfo() const override { return klasseInfo(); }
    void Create() override;

    // "Voor deze looptijd moet de duur van de premiebetaling worden aangepast
    // naar " + years + " jaar."
    static QString premieDuurTekst(int aJaren);

    QString RisicoAttributen() const override;
    int VerwerkUitvoer() override;
};
