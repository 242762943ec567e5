#pragma once

// Which mortgage servicer reaches a lender over FTP, and how to reach the
// servicer. Each servicer has its settings file in the INI folder
// ("ftpstater.ini", "ftpquion.ini", "ftpabnamro.ini"):
//   [MAATSCHAPPIJEN] ids    the lender ids it serves, separated by ","
//   [SERVER]         host   the FTP server (none: nothing can be sent)
//                    poort  its port (Stater 2123, ABN AMRO 21 when absent)
//                    tls    "0" switches encryption off (a warning at each run)
//                    cabestand  the certificate authorities to trust (PEM)
// The account is kept in the secret store, one entry per servicer. An
// account that an older version left in the file ([INLOGGEN] username and
// password, each character's code one lower) is moved into the store and
// removed from the file when it is read.

#include "hdn/exchange/transport/FtpVerbinding.h"

#include <QString>
#include <QStringList>

#include <array>

class SecretStoreT;

enum FTPSwitchEnum
{
    ftpStater = 0,
    ftpQuion = 1,
    ftpABNAMRO = 2,
    ftpGeen = 3, // not served over FTP
};

struct FTPServicerT
{
    bool bestaat = false; // its settings file is there
    FtpServerT server;    // with the account from the secret store
    QStringList lenders;  // in file order
};

class FTPCheckerT
{
public:
    // Reads the three settings files of anIniMap.
    FTPCheckerT(QString anIniMap, SecretStoreT &aKluis);

    // Reads one servicer's file (a missing file gives empty values).
    void ReadIni(FTPSwitchEnum aServicer);
    FTPSwitchEnum ServicerForLender(int aLender) const;
    bool HasLenders(int aServicer) const;
    // Whether any of the three files exists.
    bool IniBestaat() const;
    const FTPServicerT &servicer(FTPSwitchEnum aServicer) const { return fServicers.at(size_t(aServicer)); }

    static QString bestandsnaam(FTPSwitchEnum aServicer);
    // The name in reports ("FPTStaterClient").
    static QString clientNaam(FTPSwitchEnum aServicer);
    static QString servicerNaam(FTPSwitchEnum aServicer);
    // The secret store's entry of the servicer's account.
    static QString kluisNaam(FTPSwitchEnum aServicer);

private:
    QString fIniMap;
    SecretStoreT &fKluis;
    std::array<FTPServicerT, 3> fServicers;
};
