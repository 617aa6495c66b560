#include "shell/backups.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "foundation/arquivos/pastas.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/internet/servicos.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/progresso_texto.h"
#include "foundation/ui/registro.h"
#include "shell/backup_exclusao.h"
#include "shell/backup_nomes.h"
#include "shell/backup_pedido.h"
#include "shell/backup_trabalho.h"
#include "shell/backup_verificacao.h"
#include "shell/etapas_inicio.h"
#include "ui_backups.h"

namespace {
constexpr int kIntervaloPadraoBackupDia = 600000;
constexpr int kMantidosApagarAntes = 20;
const QString kFormEmail = QStringLiteral("TformEnvEmailNFE");

QString DataTextoBackup(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The folder of a target field: its text up to the last separator.
QString PastaDoCampoBackup(const QString& caminho) {
  const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
  return barra < 0 ? QString() : caminho.left(barra);
}

QString LerBackups(const char* chave, const QString& padrao = {}) {
  return Backups::Ler(QString::fromLatin1(chave), padrao);
}
void GravarBackups(const char* chave, const QString& valor) { Backups::Gravar(QString::fromLatin1(chave), valor); }
QString UmOuZeroBackup(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

// A file can be made in the folder (made and deleted at once).
bool PastaGravavelBackup(const QString& pasta) {
  QFile teste(ResolverCaminho(pasta) + QStringLiteral("/TestaPastaBackup.txt"));
  if (!teste.open(QIODevice::WriteOnly)) return false;
  teste.close();
  return teste.remove();
}
}  // namespace

TFormBackups::TFormBackups(QWidget* dono) : TForm(dono) {
  Ui::TFormBackups ui;
  ui.setupUi(this);
  PageControl1 = ui.PageControl1;
  memStatus = ui.memStatus;
  ProgressBar1 = ui.ProgressBar1;
  EditBackup = ui.EditBackup;
  EBac2 = ui.EBac2;
  bAbrirBackup = ui.bAbrirBackup;
  bAbrirBackup2 = ui.bAbrirBackup2;
  bFazerBackup = ui.bFazerBackup;
  cbEnvPasDoc = ui.cbEnvPasDoc;
  cbEnvSup = ui.cbEnvSup;
  eEndSup = ui.eEndSup;
  bEnviarEmail = ui.bEnviarEmail;
  CheckBoxAtivo = ui.CheckBoxAtivo;
  horIni = ui.horIni;
  eComBac = ui.eComBac;
  delBackupDia = ui.delBackupDia;
  numBackuMan = ui.numBackuMan;
  ativoDelBackup = ui.ativoDelBackup;
  bManual = ui.bManual;
  bSalvarConfig = ui.bSalvarConfig;
  bFechar = ui.bFechar;
  lbDirSel = ui.lbDirSel;
  bAdicionarDir = ui.bAdicionarDir;
  bRemove = ui.bRemove;
  bRemoveAll = ui.bRemoveAll;
  bAtualizarDir = ui.bAtualizarDir;
  bSalvarDir = ui.bSalvarDir;
  EditTemp = ui.EditTemp;
  bAbrirTemp = ui.bAbrirTemp;
  setWindowFlag(Qt::WindowStaysOnTopHint);
  TimerbackupDia = new QTimer(this);
  TimerbackupDia->setObjectName(QStringLiteral("TimerbackupDia"));

  connect(TimerbackupDia, &QTimer::timeout, this, [this] { TimerbackupDiaTimer(); });
  connect(bFazerBackup, &QPushButton::clicked, this, [this] { FazerBackupClick(); });
  connect(bAbrirBackup, &QPushButton::clicked, this,
          [this] { EscolherDestino(EditBackup, QStringLiteral("caminhoBackup"), QStringLiteral("Salvar onde:")); });
  connect(bAbrirBackup2, &QPushButton::clicked, this,
          [this] { EscolherDestino(EBac2, QStringLiteral("caminhoBackup2"), QStringLiteral("Salvar onde2:")); });
  connect(bAbrirTemp, &QPushButton::clicked, this, [this] { EscolherTemporaria(); });
  connect(cbEnvSup, &QCheckBox::clicked, this, [this] { cbEnvSupClick(); });
  connect(bEnviarEmail, &QPushButton::clicked, this, [this] { EnviarPorEmail(); });
  connect(CheckBoxAtivo, &QCheckBox::clicked, this, [this] { adiTempo(); });
  connect(ativoDelBackup, &QCheckBox::clicked, this, [this] { adiTempo(); });
  connect(bManual, &QPushButton::clicked, this, [this] { deletarBackuDia(); });
  connect(bSalvarConfig, &QPushButton::clicked, this, [this] { salvaIniBackupDia(); });
  connect(bFechar, &QPushButton::clicked, this, [this] { Close(); });
  connect(bAdicionarDir, &QPushButton::clicked, this, [this] { AdicionarDir(); });
  connect(bRemove, &QPushButton::clicked, this, [this] { RemoverDirs(false); });
  connect(bRemoveAll, &QPushButton::clicked, this, [this] { RemoverDirs(true); });
  connect(bAtualizarDir, &QPushButton::clicked, this, [this] {
    lbDirSel->clear();
    lbDirSel->addItems(LerCaminhosBackup());
  });
  connect(bSalvarDir, &QPushButton::clicked, this, [this] {
    QStringList pastas;
    for (int i = 0; i < lbDirSel->count(); ++i) pastas << lbDirSel->item(i)->text();
    GravarCaminhosBackup(pastas);
  });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { lerIniBackupDia(); });
  // Closing only hides it: the form lives for the whole run.
  OnClose = [](TForm&, TCloseAction& acao) { acao = TCloseAction::caHide; };
  OnShow = [this](TForm&) { bEnviarEmail->setVisible(FormularioRegistrado(kFormEmail)); };

  EnviarFtp = false;
  PageControl1->setCurrentIndex(0);
  LerIni();
  lerIniBackupDia();
  adiTempo();
  VerificaBackup(false);
}

TFormBackups::~TFormBackups() {
  // A backup under way ends first: its worker shares fazendoBacDia with the form.
  if (trabalho_) {
    trabalho_->disconnect(this);
    trabalho_->wait();
  }
}

void TFormBackups::LerIni() {
  lbDirSel->clear();
  lbDirSel->addItems(LerCaminhosBackup());
  LerIniAtualizarDataNomeArquivo();
}

void TFormBackups::LerIniAtualizarDataNomeArquivo() {
  EditBackup->setText(CaminhoArquivoBackup(LerBackups("caminhoBackup")));
  EBac2->setText(CaminhoArquivoBackup(LerBackups("caminhoBackup2")));
  EditTemp->setText(LerBackups("caminhoTemp", PastaArquivosTemporarios));
}

void TFormBackups::lerIniBackupDia() {
  CheckBoxAtivo->setChecked(LerBackups("ativo", QStringLiteral("0")) == QLatin1String("1"));
  horIni->setText(LerBackups("horaInicio"));
  eComBac->setText(LerBackups("ComputadorBackup"));
  ativoDelBackup->setChecked(LerBackups("ativoDelBackup", QStringLiteral("0")) == QLatin1String("1"));
  delBackupDia->setValue(LerBackups("numDiasDelBackup", QStringLiteral("30")).toInt());
  numBackuMan->setValue(LerBackups("numBackuMantido", QStringLiteral("5")).toInt());
  if (LerBackups("EnvBacEmaDia", QStringLiteral("0")) == QLatin1String("1")) {
    cbEnvSup->setChecked(true);
    eEndSup->setEnabled(true);
    eEndSup->setText(LerBackups("EmailBackDia"));
  }
}

void TFormBackups::adiTempo() {
  bool ok = false;
  int intervalo = LerBackups("tempoBackupDiaIntervalmilisegundos").toInt(&ok);
  if (!ok || intervalo <= 0) intervalo = kIntervaloPadraoBackupDia;
  if (intervalo == kIntervaloPadraoBackupDia)
    GravarBackups("tempoBackupDiaIntervalmilisegundos", QString::number(intervalo));
  TimerbackupDia->setInterval(intervalo);
  if (CheckBoxAtivo->isChecked())
    TimerbackupDia->start();
  else
    TimerbackupDia->stop();
}

bool TFormBackups::ConferirDestino(QLineEdit* campo, QPushButton* abrir) {
  const QString pasta = PastaDoCampoBackup(campo->text());
  if (!QFileInfo(ResolverCaminho(pasta)).isDir()) {
    ExibirMensagem(QStringLiteral("Não pode fazer Backup."),
                   QStringLiteral("O caminho ") + pasta + QStringLiteral(" não existe. Favor inserir um caminho válido."),
                   4, 1);
    abrir->click();
    campo->setFocus();
    return false;
  }
  if (!PastaGravavelBackup(pasta)) {
    ExibirMensagem(QStringLiteral("Não pode fazer Backup."),
                   QStringLiteral("Seu usuário do Windows não possui permissão para criação de arquivos no caminho ") +
                       pasta + QStringLiteral(". Escolha outro caminho para salvar o backup."),
                   4, 1);
    campo->setFocus();
    return false;
  }
  return true;
}

void TFormBackups::FazerBackupClick() {
  if (!ConferirDestino(EditBackup, bAbrirBackup)) return;
  if (!EBac2->text().isEmpty() && !ConferirDestino(EBac2, bAbrirBackup2)) return;
  if (fazendoBacDia) {
    ExibirMensagem(QStringLiteral("aguarde..."),
                   QStringLiteral("O sistema esta fazendo o backup do dia: ") + DataTextoBackup(Relogio::Hoje()), 4, 1);
    return;
  }
  if (numBackuMan->value() > kMantidosApagarAntes) deletarBackuDia();
  fazendoBacDia = true;
  LerIniAtualizarDataNomeArquivo();
  memStatus->clear();
  memStatus->appendPlainText(QStringLiteral("backup iniciado"));
  ProgressBar1->setValue(0);
  QStringList pastas;
  for (int i = 0; i < lbDirSel->count(); ++i) pastas << lbDirSel->item(i)->text();
  GravarCaminhosBackup(pastas);
  IniciarTrabalho();
}

void TFormBackups::IniciarTrabalho() {
  OpcoesBackup o;
  for (int i = 0; i < lbDirSel->count(); ++i) o.fontes << lbDirSel->item(i)->text();
  o.arquivo = EditBackup->text();
  o.arquivo2 = EBac2->text();
  o.pastaTemp = EditTemp->text();
  o.comDoc = cbEnvPasDoc->isChecked();
  o.copiaEmail = cbEnvSup->isChecked();
  o.enviarFtp = EnviarFtp;
  EnviarFtp = false;
  CopiaEmailBackup copia;
  copia.enviar = cbEnvSup->isChecked();
  copia.enderecos = eEndSup->text();
  const auto* empresa = parentWidget() ? parentWidget()->findChild<QLabel*>(QStringLiteral("lEmp")) : nullptr;
  copia.empresa = empresa ? empresa->text() : RegCli.Cadastro[EmpresaAtual].Fantasia;
  copia.computador = Pg.gNomeComputador;
  copia.usuario = Pg.gUsuario;
  copia.contato = LerServicosFabricante().contato;
  PedidoBackup pedido;
  try {
    pedido = MontarPedidoBackup(o);
  } catch (...) {
    fazendoBacDia = false;
    throw;
  }
  Trabalho(new tBackupTheadVarios(std::move(pedido), std::move(copia), StatusEmTexto(*memStatus), fazendoBacDia, this));
}

void TFormBackups::Trabalho(tBackupTheadVarios* t) {
  trabalho_ = t;
  connect(t, &tBackupTheadVarios::passo, this, [this] { ProgressBar1->setValue(ProgressBar1->value() + 1); });
  connect(t, &tBackupTheadVarios::mensagem, this,
          [](const QString& c, const QString& texto, int figura) { ExibirMensagem(c, texto, figura, 1); });
  connect(t, &tBackupTheadVarios::concluido, this, [](bool, int naoCopiados) {
    if (naoCopiados > 0)
      ExibirMensagem(QStringLiteral("Backup incompleto"),
                     QString::number(naoCopiados) +
                         QStringLiteral(" arquivo(s) não puderam ser copiados e ficaram fora do backup. Veja as "
                                        "linhas \"Não copiado:\"."),
                     3, 1);
  });
  connect(t, &tBackupTheadVarios::emailInvalido, this, [this](const QString& endereco) {
    ExibirMensagem(QStringLiteral("Email ") + endereco + QStringLiteral(" inválido"),
                   QStringLiteral("Favor corrigir o email do Suporte"), 1, 1);
    eEndSup->setFocus();
  });
  connect(t, &QThread::finished, this, [this, t] {
    if (trabalho_ == t) trabalho_ = nullptr;
    t->deleteLater();
  });
  t->start();
}

bool TFormBackups::verifBackupDia() {
  if (LerBackups("DatabackupDia") == DataTextoBackup(Relogio::Hoje())) return false;
  if (LerBackups("ativo", QStringLiteral("0")) != QLatin1String("1")) return false;
  // Only the workstation named for it makes the daily backup.
  const QString computador = LerBackups("ComputadorBackup").trimmed();
  if (computador.isEmpty() || computador.toUpper() != Pg.gNomeComputador.toUpper()) return false;
  const QTime inicio = QTime::fromString(LerBackups("horaInicio").trimmed(), QStringLiteral("hh:mm"));
  if (!inicio.isValid()) return false;
  return Relogio::Agora() >= QDateTime(Relogio::Hoje(), inicio);
}

void TFormBackups::TimerbackupDiaTimer() {
  if (fazendoBacDia || !verifBackupDia()) return;
  VerificaBackup(true);
  EnviarFtp = true;
  fazendoBacDia = true;
  LerIniAtualizarDataNomeArquivo();
  memStatus->clear();
  memStatus->appendPlainText(QStringLiteral("iniciado backup do dia: ") +
                             Relogio::Agora().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
  ProgressBar1->setValue(0);
  GravarBackups("DatabackupDia", DataTextoBackup(Relogio::Hoje()));   // a failed run is not repeated that day
  IniciarTrabalho();
  if (ativoDelBackup->isChecked()) deletarBackuDia();
}

void TFormBackups::VerificaBackup(bool mostrarMensagens) {
  if (LerBackups("ativo", QStringLiteral("0")) != QLatin1String("1")) return;
  const QString cabecalho = QStringLiteral("Backup Desconfigurado");
  if (eComBac->text().trimmed().isEmpty() || eComBac->text().trimmed().toUpper() != Pg.gNomeComputador.toUpper()) {
    GravarBackups("TestouBackup", QStringLiteral("0"));
    if (mostrarMensagens)
      ExibirMensagem(cabecalho,
                     QStringLiteral("Verifique se esta fazendo backup corretamente, pois o computador para fazer "
                                    "backup não está marcado"),
                     4, 1);
    return;
  }
  bool desatualizado = PastaBackupDesatualizada(LerBackups("caminhoBackup"));
  const QString pasta2 = PastaDoCampoBackup(EBac2->text());
  if (desatualizado && !EBac2->text().isEmpty() && QFileInfo(ResolverCaminho(pasta2)).isDir())
    desatualizado = PastaBackupDesatualizada(pasta2);
  GravarBackups("TestouBackup", UmOuZeroBackup(!desatualizado));
  if (desatualizado)
    ExibirMensagem(cabecalho, QStringLiteral("Verifique se esta fazendo backup corretamente"), 4, 1);
}

void TFormBackups::deletarBackuDia() {
  const QStringList apagados =
      ::deletarBackuDia(PastaDoCampoBackup(EditBackup->text()), numBackuMan->value(), delBackupDia->value());
  for (const QString& a : apagados) memStatus->appendPlainText(QStringLiteral("deletado: ") + a);
}

void TFormBackups::salvaIniBackupDia() {
  GravarBackups("ativo", UmOuZeroBackup(CheckBoxAtivo->isChecked()));
  GravarBackups("horaInicio", horIni->text());
  GravarBackups("ComputadorBackup", eComBac->text());
  GravarBackups("numDiasDelBackup", QString::number(delBackupDia->value()));
  GravarBackups("numBackuMantido", QString::number(numBackuMan->value()));
  GravarBackups("ativoDelBackup", UmOuZeroBackup(ativoDelBackup->isChecked()));
  if (!CheckBoxAtivo->isChecked() || !cbEnvSup->isChecked()) {
    GravarBackups("EnvBacEmaDia", QStringLiteral("0"));
  } else if (eEndSup->text().trimmed() != LerServicosFabricante().suporte) {
    GravarBackups("EnvBacEmaDia", QStringLiteral("1"));
    GravarBackups("EmailBackDia", eEndSup->text());
  }
}

void TFormBackups::cbEnvSupClick() {
  eEndSup->setEnabled(cbEnvSup->isChecked());
  if (cbEnvSup->isChecked() && eEndSup->text().isEmpty()) eEndSup->setText(LerServicosFabricante().suporte);
}

void TFormBackups::EscolherDestino(QLineEdit* campo, const QString& chave, const QString& titulo) {
  QString pasta = PastaDoCampoBackup(campo->text());
  if (!SelecionarPasta(titulo, QString(), pasta)) return;
  pasta = PastaSemSeparadorFinal(pasta);
  campo->setText(CaminhoArquivoBackup(pasta));
  Backups::Gravar(chave, pasta);
}

void TFormBackups::EscolherTemporaria() {
  QString pasta = QStringLiteral("/");
  if (!SelecionarPasta(QStringLiteral("Diretorio  temporário:"), QString(), pasta)) return;
  EditTemp->setText(PastaSemSeparadorFinal(pasta));
  GravarBackups("caminhoTemp", EditTemp->text());
}

void TFormBackups::AdicionarDir() {
  QString pasta = QStringLiteral("/");
  if (SelecionarPasta(QStringLiteral("adicionar dir"), QString(), pasta)) lbDirSel->addItem(PastaSemSeparadorFinal(pasta));
}

void TFormBackups::RemoverDirs(bool todos) {
  if (todos)
    lbDirSel->clear();
  else
    qDeleteAll(lbDirSel->selectedItems());
  QStringList pastas;
  for (int i = 0; i < lbDirSel->count(); ++i) pastas << lbDirSel->item(i)->text();
  GravarCaminhosBackup(pastas);
}

// The fiscal-XML e-mail form on its attachment page, the archive attached.
void TFormBackups::EnviarPorEmail() {
  std::unique_ptr<TForm> f(CriarFormulario(kFormEmail));
  if (!f) return;
  for (const char* nome : {"eNotFisNum", "eMesAno"})
    if (auto* e = f->findChild<QLineEdit*>(QString::fromLatin1(nome))) e->clear();
  if (auto* anexo = f->findChild<QLineEdit*>(QStringLiteral("ediAnexo"))) anexo->setText(EditBackup->text());
  auto* paginas = f->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  auto* pagina = f->findChild<QWidget*>(QStringLiteral("tsEnvAne"));
  if (paginas && pagina) paginas->setCurrentWidget(pagina);
  if (f->metaObject()->indexOfMethod("PageControl1Change()") >= 0)
    QMetaObject::invokeMethod(f.get(), "PageControl1Change");
  f->ShowModal();
}

namespace {
TFormBackups* BackupsDaJanela(QMainWindow& janela) {
  if (auto* f = janela.findChild<TFormBackups*>(QString(), Qt::FindDirectChildrenOnly)) return f;
  TForm* f = CriarFormulario(QStringLiteral("TFormBackups"));
  if (!f) return nullptr;
  f->setParent(&janela, f->windowFlags() | Qt::Window);
  return qobject_cast<TFormBackups*>(f);
}
}  // namespace

void InstalarEtapaBackups() {
  Encadear(EtapasInicioAtuais().Backups, [](QMainWindow& janela) { BackupsDaJanela(janela); });
}

void MostrarBackups(QMainWindow& janela) {
  if (TFormBackups* f = BackupsDaJanela(janela)) f->ShowModal();
}
