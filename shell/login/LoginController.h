#pragma once

// One login of the program: the first start of an office, the hand-over of
// a restarting program ("/RELOGIN" with its token), and otherwise the login
// window, whose login button checks what was typed. An accepted login is
// remembered (user name and office) for the next start.

#include "shell/login/LoginWindow.h"

#include <QStringList>

#include <memory>

class LoginControllerT
{
public:
    // The arguments of the program without its name; the window's outside
    // parts from the installation's settings.
    explicit LoginControllerT(const QStringList &anArguments, LoginVensterConfigT aConfig = LoginVensterConfigT::uitInstellingen());
    ~LoginControllerT();

    // True when the user is logged in.
    bool run();

    TfrmInlogCustom *window() const { return fWindow.get(); }
    // The office the window starts with: the remembered one, "MASTER" when
    // none was remembered yet.
    static QString onthoudenKantoor();

private:
    void okGeklikt();
    bool neemReloginOver();
    bool eersteStart();
    void onthoud(const QString &aGebruikersnaam, const QString &aKantoor);

    QStringList fArguments;
    std::unique_ptr<TfrmInlogCustom> fWindow;
};
