#pragma once
// TFormBackups: the installation's backups.  Created once, hidden, on the
// start-up hook Backups (owned by the main window); the menu's "Backup"
// shows it modally and closing only hides it.
//
// Its pages: "Backup Local" (the target folders, "Fazer backup", the DOC
// folder and the e-mail copy), "Backup ao Dia" (the daily backup on the
// workstation named for it and the deletion of old archives) and
// "Configuração" (the source folders and the temporary folder).  Settings
// are section "Backups" of \ini\config.ini (backup_nomes.h).
//
// The work runs on tBackupTheadVarios (backup_trabalho.h); everything it
// needs is read here first.  Only fazendoBacDia is shared with it.
#include <QPointer>
#include <QString>
#include <atomic>

#include "foundation/ui/form.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class tBackupTheadVarios;

class TFormBackups : public TForm {
  Q_OBJECT
public:
  explicit TFormBackups(QWidget* dono = nullptr);
  ~TFormBackups() override;

  QTabWidget* PageControl1;
  QPlainTextEdit* memStatus;
  QProgressBar* ProgressBar1;
  QLineEdit* EditBackup;
  QLineEdit* EBac2;
  QPushButton* bAbrirBackup;
  QPushButton* bAbrirBackup2;
  QPushButton* bFazerBackup;
  QCheckBox* cbEnvPasDoc;
  QCheckBox* cbEnvSup;
  QLineEdit* eEndSup;
  QPushButton* bEnviarEmail;
  QCheckBox* CheckBoxAtivo;
  QLineEdit* horIni;
  QLineEdit* eComBac;
  QSpinBox* delBackupDia;
  QSpinBox* numBackuMan;
  QCheckBox* ativoDelBackup;
  QPushButton* bManual;
  QPushButton* bSalvarConfig;
  QPushButton* bFechar;
  QListWidget* lbDirSel;
  QPushButton* bAdicionarDir;
  QPushButton* bRemove;
  QPushButton* bRemoveAll;
  QPushButton* bAtualizarDir;
  QPushButton* bSalvarDir;
  QLineEdit* EditTemp;
  QPushButton* bAbrirTemp;
  QTimer* TimerbackupDia;

  std::atomic<bool> fazendoBacDia{false};
  bool EnviarFtp = false;

  void FazerBackupClick();
  void TimerbackupDiaTimer();
  void VerificaBackup(bool mostrarMensagens);
  bool verifBackupDia();
  void salvaIniBackupDia();
  void deletarBackuDia();
  // A backup's worker is alive (its last signals not yet handled).
  bool Trabalhando() const { return !trabalho_.isNull(); }

private:
  void LerIni();
  void lerIniBackupDia();
  void adiTempo();
  void LerIniAtualizarDataNomeArquivo();
  bool ConferirDestino(QLineEdit* campo, QPushButton* abrir);
  void EscolherDestino(QLineEdit* campo, const QString& chave, const QString& titulo);
  void EscolherTemporaria();
  void AdicionarDir();
  void RemoverDirs(bool todos);
  void cbEnvSupClick();
  void EnviarPorEmail();
  void IniciarTrabalho();
  void Trabalho(tBackupTheadVarios* t);

  QPointer<tBackupTheadVarios> trabalho_;
};

// The start-up step: the form created hidden under the main window.
void InstalarEtapaBackups();
// The menu's "Backup": the main window's backup form (created when
// missing), shown modally.
void MostrarBackups(QMainWindow& janela);
