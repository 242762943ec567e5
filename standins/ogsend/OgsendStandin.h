#pragma once

#include <QStringList>

// The demonstration "ogsend.exe", the extranet sender of Onderlinge
// 's Gravenhage, beside the program:
//
//   ogsend.exe zp|wp <message file> <answer file>
//
// "zp" sends a life application of OLGEM, "wp" one of OL76. It records its
// arguments (SI_CAPTURE_DIR: "ogsend-<zp|wp>-<n>.txt", one argument a line,
// then the message), reads the message and writes the answer file: its first
// line is the address on the extranet where the adviser goes on with the
// application ("https://extranet.demonstratie.invalid/onderlinge/<zp|wp>/"
// + the message's file name), the second names the version ("Demonstratie
// ogsend 1.0"). Exit code 0 when it answered, 2 for wrong arguments or an
// unreadable message, 3 when the answer cannot be written.
//
// Scenarios (SI_SCENARIO): leeg writes an answer with an empty first line;
// ontbrekend and weigering write no answer (weigering ends with code 1);
// hangt and crash as every stand-in.
namespace si::ogsend {

constexpr const char *kComponent = "ogsend";
constexpr const char *kVersie = "Demonstratie ogsend 1.0";
constexpr const char *kAdres = "https://extranet.demonstratie.invalid/onderlinge/";

// Runs the program on its arguments (without the program name); the exit code.
int voerUit(const QStringList &someArgumenten);

} // namespace si::ogsend
