#pragma once
// The program update's downloads, on a thread of their own (tAtualizar).
//
// The maker's download server (EnderecoDownload, https only) holds the
// version list "ControleDeVersoes.txt" (an INI text: one section per
// program name, one key per version whose value is its newest build),
// the corrections of a version ("Corrige" + name + version + "PostgreSql"
// + ".zip"), the package of a newer version ("Atualiza" + name + version
// + "PostgreSql" + ".zip") and full packages ("Atualiza" + name + version
// + ".zip").  Everything is downloaded into the temporary folder under its
// own name and handed to the configured unpacker (descompactador.h), which
// is waited for; the program never unpacks a package itself.  Without an
// unpacker the package stays in the temporary folder and the label says
// so.
//
// The thread reads nothing of the program's state while it runs: what it
// needs (the clock, the folders, the address, the unpacker) is taken when
// it is created.  It writes only the label (each text queued to the
// label's thread) and the "update running" flag.
#include <QPointer>
#include <QThread>
#include <QDateTime>
#include <atomic>

#include "foundation/destino_status.h"

class QLabel;

// The run-wide flags of the update, kept by the main window.  Only
// emAndamento is shared with the thread.
struct SinalizadoresAtualizacao {
  std::atomic<bool> emAndamento{false};  // an update is running
  bool solicitada = false;               // the user asked for an update
  bool reinicioSolicitado = false;       // the restart notice is due
  bool pacotePronto = false;             // a package waits for the restart
};
SinalizadoresAtualizacao& EstadoAtualizacao();

// The running version (a digit, a point, a digit) advanced by passo:
// b + passo as a number, and exactly 10 carries into the next major
// version ("5.9" + 1 is "6.0", "5.9" + 2 is "5.11").
QString CalcularVersao(const QString& versao, int passo);

// The names in the package names, from the executable's file name (without
// a last ".exe"): the standard program ("NORVELA", or this build's
// "NORVEL") uses the first six characters for new versions and "Norvel"
// for corrections; any other name uses itself for both.
struct NomesPacote {
  QString novaVersao;
  QString correcoes;
};
NomesPacote NomesDoPrograma(const QString& executavel);

class tAtualizar final : public QThread {
  Q_OBJECT
public:
  // Stores the arguments, BaiVer = the running version advanced by passo,
  // and starts; the object frees itself when the thread ends.
  tAtualizar(int passo, QLabel* rotulo, const QString& versao, bool automatico, quint16 build);
  ~tAtualizar() override;

  QString BaiVer;          // the version to download
  bool CorAut;             // the start-up's automatic check for corrections
  QString Versao;          // the running version
  quint16 Build;           // the running build
  QPointer<QLabel> vLab;   // progress and results (the footer's lRodape)

  // Some update thread has not ended yet.
  static bool EmCurso();

protected:
  void run() override;

private:
  void NovaVersao();
  void Correcoes();
  bool Baixar(const QString& arquivo);
  // Hands the package to the unpacker and waits; false when there is none.
  void Instalar(const QString& pacote);
  void Rotulo(const QString& texto) const;
  QString Temporario(const QString& arquivo) const;

  QDateTime momento_;
  QString endereco_;
  QString temporaria_;
  QString sistema_;
  QString descompactador_;
  QString executavel_;
  NomesPacote nomes_;
  DestinoStatus destino_;
};
