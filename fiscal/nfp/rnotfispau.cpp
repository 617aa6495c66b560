#include "fiscal/nfp/rnotfispau.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include "fiscal/nfp/gerar_cat52.h"
#include "fiscal/nfp/wsarquivocf.h"
#include "foundation/dialogos.h"
#include "foundation/geral/estado_formulario.h"
#include "foundation/geral/formulario_cadastro.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/radiogroup.h"
#include "platform/memoria_fiscal.h"
#include "ui_rnotfispau.h"

namespace {
const QString kConfigNFP = QStringLiteral("\\ini\\config.ini");
// The memo's lines in one value of the user's section.
const QChar kSeparadorObs(7);

QString PortalNFP() {
  return LerValorIni(kConfigNFP, QStringLiteral("NotaFiscalPaulista"), QStringLiteral("Portal")).trimmed();
}
}  // namespace

TNotFisPau::TNotFisPau(QWidget* dono) : TForm(dono) {
  Ui::TNotFisPau ui;
  ui.setupUi(this);
  PageControl1 = ui.PageControl1, lSite = ui.lSite, cmbModeloECF = ui.cmbModeloECF, eNumECF = ui.eNumECF;
  rdbCOO = ui.rdbCOO, rdbData = ui.rdbData, gbSel = ui.gbSel, lIni = ui.lIni, lFin = ui.lFin;
  txtCOOInicial = ui.txtCOOInicial, txtCOOFinal = ui.txtCOOFinal, dtpDataInicial = ui.dtpDataInicial;
  dtpDataFinal = ui.dtpDataFinal, txtRazao = ui.txtRazao, txtEndereco = ui.txtEndereco;
  eCgcEmiNotFisPau = ui.eCgcEmiNotFisPau, eInsEst = ui.eInsEst, ProgressBar1 = ui.ProgressBar1;
  bGerNotFisPau = ui.bGerNotFisPau, eUsuNotFisPau = ui.eUsuNotFisPau, eSenUsuNotFisPau = ui.eSenUsuNotFisPau;
  rgPerUsu = ui.rgPerUsu, rgTipEnv = ui.rgTipEnv, rgFin = ui.rgFin, mObs = ui.mObs, eCamArqEnv = ui.eCamArqEnv;
  SpeedButton1 = ui.SpeedButton1, Post = ui.Post, eProCon = ui.eProCon, bConNotFisPau = ui.bConNotFisPau;
  tmRes = ui.tmRes, bSair = ui.bSair;

  // The families of printer models the vendor's library tells apart.
  cmbModeloECF->addItems({QStringLiteral("Família 1"), QStringLiteral("Família 2")});
  cmbModeloECF->setCurrentIndex(-1);
  rgPerUsu->SetItems({QStringLiteral("Contribuinte"), QStringLiteral("Contabilista"), QStringLiteral("Consumidor")});
  rgPerUsu->SetItemIndex(0);
  rgTipEnv->SetItems({QStringLiteral("Simples validação"), QStringLiteral("Processamento normal")});
  rgTipEnv->SetItemIndex(0);
  rgFin->SetItems({QStringLiteral("Normal"), QStringLiteral("Retificação")});
  rgFin->SetItemIndex(0);
  dtpDataInicial->setDate(Relogio::Hoje());
  dtpDataFinal->setDate(Relogio::Hoje());
  PageControl1->setCurrentIndex(0);
  AtualizarModo();

  connect(cmbModeloECF, &QComboBox::currentIndexChanged, this, [this] { cmbModeloECFChange(); });
  connect(rdbCOO, &QRadioButton::toggled, this, [this] { AtualizarModo(); });
  connect(bGerNotFisPau, &QPushButton::clicked, this, [this] { bGerNotFisPauClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(Post, &QPushButton::clicked, this, [this] { PostClick(); });
  connect(bConNotFisPau, &QPushButton::clicked, this, [this] { bConNotFisPauClick(); });
  connect(lSite, &QLabel::linkActivated, this, [this] { AbrirPortal(); });
  connect(bSair, &QPushButton::clicked, this, [this] { Close(); });
  // The memo is kept beside the components the shared handler keeps.
  OnClose = [this](TForm& f, TCloseAction& acao) {
    SalvarObservacoes();
    SalvarEstadoFormulario(f, acao);
  };
  PrepararFormulario(*this);
  RestaurarObservacoes();
}

void TNotFisPau::RestaurarObservacoes() {
  const QString salvo = LerValorIni(kConfigNFP, SecaoUsuario(*this), QStringLiteral("mObs"));
  if (!salvo.isEmpty()) mObs->setPlainText(QString(salvo).replace(kSeparadorObs, u'\n'));
}

void TNotFisPau::SalvarObservacoes() {
  GravarValorIni(kConfigNFP, SecaoUsuario(*this), QStringLiteral("mObs"),
                 mObs->toPlainText().replace(u'\n', kSeparadorObs));
}

void TNotFisPau::cmbModeloECFChange() {
  if (cmbModeloECF->currentIndex() >= 0) MemoriaFiscalEmUso().SegundaFamilia = cmbModeloECF->currentIndex() == 1;
}

void TNotFisPau::AtualizarModo() {
  const bool porCoo = rdbCOO->isChecked();
  gbSel->setTitle(porCoo ? QStringLiteral(" Por COO ") : QStringLiteral(" Por Data "));
  lIni->setText(porCoo ? QStringLiteral("COO Inicial:") : QStringLiteral("Data Inicial:"));
  lFin->setText(porCoo ? QStringLiteral("COO Final:") : QStringLiteral("Data Final:"));
  txtCOOInicial->setVisible(porCoo);
  txtCOOFinal->setVisible(porCoo);
  dtpDataInicial->setVisible(!porCoo);
  dtpDataFinal->setVisible(!porCoo);
  lIni->setBuddy(porCoo ? static_cast<QWidget*>(txtCOOInicial) : dtpDataInicial);
  lFin->setBuddy(porCoo ? static_cast<QWidget*>(txtCOOFinal) : dtpDataFinal);
}

void TNotFisPau::bGerNotFisPauClick() {
  const QDate hoje = Relogio::Hoje();
  DatArq = hoje.toString(QStringLiteral("ddMMyyyy"));
  NomArq = NomeArquivoCat52(hoje);
  PedidoCat52 pedido;
  pedido.porCoo = rdbCOO->isChecked();
  pedido.cooInicial = txtCOOInicial->text();
  pedido.cooFinal = txtCOOFinal->text();
  pedido.dataInicial = dtpDataInicial->date();
  pedido.dataFinal = dtpDataFinal->date();
  pedido.razaoSocial = txtRazao->text();
  pedido.endereco = txtEndereco->text();
  pedido.porta = PortaImpressoraFiscal;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ResultadoCat52 r = GerarArquivoCat52(pedido, hoje, [this](int passo) { ProgressBar1->setValue(passo); });
  QApplication::restoreOverrideCursor();
  if (r.ok)
    ExibirMensagem(QStringLiteral("Atenção"), QStringLiteral("Arquivo ") + r.arquivo + QStringLiteral(" gerado com sucesso!"),
                   4, 1);
  else
    ExibirMensagem(QStringLiteral("Não foi possível gerar o arquivo CAT52."), r.etapa, 1, 1);
  ProgressBar1->setValue(0);
}

void TNotFisPau::SpeedButton1Click() {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Arquivo para envio");
  pedido.pasta = PastaNotaFiscalPaulista();
  pedido.filtro = QStringLiteral("Arquivos texto (*.txt)|*.txt|Todos os Arquivos (*.*)|*.*");
  const QStringList escolhidos = DialogosAtuais().EscolherArquivo(pedido);
  if (!escolhidos.isEmpty()) eCamArqEnv->setText(escolhidos.first());
}

void TNotFisPau::PrepararCliente(TAcessoNFP& cliente) const {
  cliente.SetSenha(eSenUsuNotFisPau->text());
  cliente.SetUsuario(eUsuNotFisPau->text());
  cliente.CNPJ = eCgcEmiNotFisPau->text();
  const int perfil = rgPerUsu->ItemIndex();
  cliente.SetCatUsuario(perfil >= 0 ? QString::number(perfil + 1) : QString());
}

void TNotFisPau::PostClick() {
  const QString caminho = eCamArqEnv->text().trimmed();
  if (caminho.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode enviar."),
                   QStringLiteral("Caminho ou nome do arquivo para envio não foi informado."), 1, 1);
    return;
  }
  if (!QFileInfo(caminho).isFile()) {
    ExibirMensagem(QStringLiteral("Não pode enviar."), QStringLiteral("Caminho ou nome do arquivo para envio é inválido."),
                   1, 1);
    return;
  }
  const qsizetype barra = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
  NomArq = caminho.mid(barra + 1);
  tmRes->clear();
  TAcessoNFP cliente;
  PrepararCliente(cliente);
  cliente.Envio = rgTipEnv->ItemIndex() == 1;
  // The service takes a rectification under the send's action.
  cliente.Acao = QStringLiteral("Enviar");
  cliente.Obs = mObs->toPlainText();
  cliente.Caminho = caminho.left(barra + 1);
  cliente.NomArq = NomArq;
  if (rgFin->ItemIndex() == 1)
    cliente.ExecRetificar();
  else
    cliente.ExecEnviar();
  tmRes->setPlainText(cliente.TextoRetorno);
}

void TNotFisPau::bConNotFisPauClick() {
  if (eProCon->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Não pode consultar."), QStringLiteral("Não foi informado o número de protocolo."), 1, 1);
    return;
  }
  tmRes->clear();
  TAcessoNFP cliente;
  PrepararCliente(cliente);
  cliente.Protocolo = eProCon->text();
  cliente.Acao = QStringLiteral("Consultar");
  cliente.ExecConsultar();
  tmRes->setPlainText(cliente.TextoRetorno);
}

void TNotFisPau::AbrirPortal() {
  const QString portal = PortalNFP();
  if (portal.isEmpty()) {
    ExibirMensagem(QStringLiteral("Nota Fiscal Paulista"),
                   QStringLiteral("O endereço do portal não foi configurado (config.ini, seção NotaFiscalPaulista, "
                                  "chave Portal)."),
                   3, 1);
    return;
  }
  QString endereco = portal;
  while (endereco.endsWith(u'/')) endereco.chop(1);
  QDesktopServices::openUrl(QUrl(endereco + QStringLiteral("/login.aspx?ReturnUrl=%2f")));
}
