#pragma once
// Control codes of the matrix printers, kept per printer driver in
// \ini\ComImp.ini:
//
//   [Impressoras]
//   <printer name>=<driver name>       written every time the codes are loaded
//
//   [<driver name>]
//   ComandoExemplo=27,87,49            present: the section is complete
//   liga.ReIniImp=27,64                reset, sent when text output starts
//   liga.EspLinZer=  liga.tamanhoDuplo=  liga.Italico=  liga.Sublinhado=
//   liga.Negrito=  liga.Condencado=15  liga.Normal=18  liga.Centralizado=
//   liga.Draft=  desl.TamanhoDuplo=  desl.Italico=  desl.Sublinhado=
//   desl.Negrito=
//
// Every value is a list of decimal character codes separated by ",".  A
// section without ComandoExemplo is completed as a template the user can edit
// (ComandoExemplo, liga.ReIniImp 27,64 and every other key with the value
// read); the codes loaded by that first load stay the ones read (no reset).
#include <QByteArray>
#include <QString>

struct tComImpOn {
  QByteArray TamanhoDuplo, Italico, Sublinhado, Negrito, Condencado, Normal, Centralizado,
      ReInicalizaImp, EspacoLinhaZero, Draft;
};
struct tComImpOff {
  QByteArray TamanhoDuplo, Italico, Sublinhado, Negrito;
};
struct tComImp {
  tComImpOn liga;
  tComImpOff desl;
};

// The codes of the printer loaded last (all empty until then, and for a
// printer without a driver name).
extern tComImp ComandosImpressora;

// "27,64" gives the bytes 27 and 64; an empty text gives nothing; blanks
// around a code are allowed.  A piece that is not a number from 0 to 255
// raises EConvertError.
QByteArray CodigosParaCaracteres(const QString& codigos);

// Records the printer's driver under [Impressoras] and loads the driver's
// codes into ComandosImpressora (see above).  A printer whose driver is
// unknown gets empty codes.
void CarregarComandosImpressora(const QString& impressora);
