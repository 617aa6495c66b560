#pragma once
// The printers of the workstation.  Foundation knows them through one seam,
// SistemaImpressao, which the platform fills with the CUPS implementation at
// start-up (platform/cups_impressao.h); with nothing installed there are no
// printers, no queue can be read and no raw job can be sent.  Tests install
// a fake of their own.
//
// A printer is a print queue, named as the print system names it.  Its
// "path" for raw printing (RetornaCaminhoImpressora) is the queue itself when
// it is installed; otherwise the name, or the port after " on " in a name
// such as "Matricial on LPT1:".
#include <QByteArray>
#include <QString>
#include <QStringList>

// The state of a printer's queue.
struct EstadoImpressora {
  int documentos = 0;    // jobs waiting or printing
  // The printer's status as a sum of the values the program has always
  // used: 0 ready, 1 paused, 2 error, 4 deleting, 8 paper jam, 16 out of
  // paper, 32 manual feed, 64 paper problem, 128 off-line, 512 busy,
  // 1024 printing, 8192 warming up, 131072 toner low.
  int status = 0;
};

class SistemaImpressao {
public:
  virtual ~SistemaImpressao() = default;
  // Installed queues and the default one (empty when none).
  virtual QStringList Impressoras() = 0;
  virtual QString ImpressoraPadrao() = 0;
  // The queue's driver (make and model); empty when unknown.
  virtual QString Driver(const QString& impressora) = 0;
  // The name under which the queue is shared; empty when it is not.
  virtual QString Compartilhamento(const QString& impressora) = 0;
  // False (erro says why) when the queue cannot be read: no print server,
  // no such queue.  Never blocks for long.
  virtual bool LerEstado(const QString& impressora, EstadoImpressora& estado, QString& erro) = 0;
  // Cancels every job of the queue; false when it could not.
  virtual bool LimparFila(const QString& impressora) = 0;
  // Sends the bytes to the queue as one raw job (no filtering).
  virtual bool EnviarBruto(const QString& impressora, const QByteArray& dados, const QString& titulo,
                           QString& erro) = 0;
};

SistemaImpressao& SistemaImpressaoAtual();
// Installs s (not owned) and returns the previous one; nullptr puts back the
// empty system.
SistemaImpressao* InstalarSistemaImpressao(SistemaImpressao* s);

// The current printer, with the paper the program last gave it.  Empty name:
// the print system's default.  Sizes in tenths of a millimetre.
struct ImpressoraCorrente {
  QString nome;
  int codigoPapel = 9;          // 1 letter, 2 half letter, 5 legal, 9 A4, 256 custom
  int largura = 2100;
  int comprimento = 2970;
  bool paisagem = false;
  int resolucao = 1200;         // dots per inch of the high-resolution mode
};
ImpressoraCorrente& ImpressoraAtual();
// Makes the printer current with the default paper (A4) and portrait.
void DefinirImpressoraAtual(const QString& nome);
// Whether a printer of that name is installed (exact name).
bool ImpressoraInstalada(const QString& nome);

QString LerCompartilhamentoImpressora(const QString& impressora);
QString LerDriverImpressora(const QString& impressora);
// The path to write raw text to for that printer (see above).  On this
// system an installed queue takes raw jobs whatever its connection, so the
// share of a USB printer is never needed; compartilharUsb is kept for the
// callers' sake.
QString RetornaCaminhoImpressora(const QString& impressora, bool compartilharUsb);

// ler true: gives the current printer's paper code, its size (1: 2159 x
// 2794, 2: 2159 x 1397, 5: 2159 x 3556, 9: 2100 x 2970, 256: the custom size
// held; other codes leave the sizes unchanged) and its vertical resolution.
// ler false: sets the paper code and, for 256, the custom size.
void ConfigurarPapelImpressora(int& largura, int& comprimento, int& resolucao, bool ler, int& codigo);

// Reads the status of the printer and tells the user: 1 "Impressora em
// estado pause", 2 "Impressora com erro", 32 "Impressao offline", 128
// "Impressora está OffLine"; any other status (a combination too) says
// nothing.  A queue that cannot be read raises tMeuErro.
void VerificarStatusImpressora(const QString& impressora);
// Cancels the jobs of every installed queue (the print system keeps running).
struct FilasLimpas {
  int instaladas = 0;
  QStringList falharam;   // the printers whose queue refused to be emptied
};
FilasLimpas LimparFilaImpressao();
