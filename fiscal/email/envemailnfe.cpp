#include "fiscal/email/envemailnfe.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include "fiscal/email/pacote_fiscal.h"
#include "foundation/arquivos/compactacao.h"
#include "foundation/arquivos/pastas.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/internet/email.h"
#include "foundation/internet/servicos.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/mascara.h"
#include "foundation/ui/paineis.h"
#include "ui_envemailnfe.h"

using namespace email_fiscal;

namespace {
constexpr int kPortaPadraoEmail = 587;
const char kNaoPodeEnviar[] = "Não pode enviar o e-mail!";
}  // namespace

TformEnvEmailNFE::TformEnvEmailNFE(QWidget* dono) : TForm(dono) {
  Ui::TformEnvEmailNFE ui;
  ui.setupUi(this);
  PageControl1 = ui.PageControl1, tsEnvSim = ui.tsEnvSim, tsEnvCon = ui.tsEnvCon, tsEnvAne = ui.tsEnvAne;
  eNotFisNum = ui.eNotFisNum, eMesAno = ui.eMesAno, eEmi = ui.eEmi, eModNot = ui.eModNot, cbEnvPdf = ui.cbEnvPdf;
  cbCom = ui.cbCom, cbGuaCopAne = ui.cbGuaCopAne, pEmp = ui.pEmp, eEmp = ui.eEmp, eSer = ui.eSer;
  ediAnexo = ui.ediAnexo, eMail = ui.eMail, Memo2 = ui.Memo2, BitBtn1 = ui.BitBtn1, BitBtn2 = ui.BitBtn2;
  lStatus = ui.lStatus, Memo1 = ui.Memo1, pConfig = ui.pConfig, eEmaRes = ui.eEmaRes, eEmaCon = ui.eEmaCon;
  eEmaSup = ui.eEmaSup, eSmt = ui.eSmt, eCon = ui.eCon, eSen = ui.eSen, ePor = ui.ePor, CheckBox1 = ui.CheckBox1;

  eMesAno->setInputMask(ConverterMascara(QStringLiteral("99/9999;1;_")).qt);
  lStatus->hide();
  Memo1->hide();
  pConfig->hide();
  PageControl1->setCurrentWidget(tsEnvSim);
  vModNotFis = LerTabelaConfig(QStringLiteral("ModNotFis"), QStringLiteral("55"));
  eModNot->setText(vModNotFis);
  const bool serieEmpresa = OpcaoInstalacaoLigada(QStringLiteral("SerieNotaEmpresa"));
  pEmp->setVisible(serieEmpresa);
  if (serieEmpresa) {
    eEmp->setText(Pg.NFeRaz);
    eSer->setText(QStringLiteral("%1").arg(CategoriaAtual, 3, 10, QLatin1Char('0')));
  }

  connect(eMesAno, &QLineEdit::textChanged, this, [this] { eMesAnoChange(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    ExibirPainelModal(pConfig, QStringLiteral("Configuração de envio de email"), QStringLiteral("fConfigEmail"));
  });
  connect(ui.bConfirmar, &QPushButton::clicked, this, [this] {
    if (TForm* dialogo = FormularioDe(pConfig); dialogo && dialogo != this) FecharComResultado(*dialogo, mrOk);
  });
  connect(ui.bAnexo, &QToolButton::clicked, this, [this] { EscolherAnexo(); });
  PrepararFormulario(*this);
}

Pagina TformEnvEmailNFE::PaginaAtual() const {
  if (PageControl1->currentWidget() == tsEnvCon) return Pagina::Contador;
  if (PageControl1->currentWidget() == tsEnvAne) return Pagina::Anexo;
  return Pagina::Simples;
}

TipoEnvio TformEnvEmailNFE::TipoAtual() const { return {PaginaAtual(), vMDF, vModNotFis}; }

void TformEnvEmailNFE::PageControl1Change() {
  switch (PaginaAtual()) {
    case Pagina::Contador: eMail->setText(eEmaCon->text()); break;
    case Pagina::Anexo: eMail->setText(eEmaSup->text()); break;
    case Pagina::Simples: eMail->clear(); break;
  }
}

void TformEnvEmailNFE::eMesAnoChange() {
  const QString intervalo = IntervaloDoMes(eMesAno->text());
  if (!intervalo.isEmpty()) eEmi->setText(intervalo);
}

void TformEnvEmailNFE::EscolherAnexo() {
  PedidoArquivo pedido;
  pedido.titulo = QStringLiteral("Anexo");
  pedido.pasta = PastaSistema;
  const QStringList escolhido = DialogosAtuais().EscolherArquivo(pedido);
  if (!escolhido.isEmpty()) ediAnexo->setText(escolhido.first());
}

void TformEnvEmailNFE::Progresso(const QString& linha) { Memo1->appendPlainText(linha); }

bool TformEnvEmailNFE::RespostaValida(QString& resposta) {
  resposta = (vEmaRes.isEmpty() ? eEmaRes->text() : vEmaRes).trimmed();
  const QString onde = QStringLiteral("\"Configuração > Seu Email\"");
  if (resposta.isEmpty()) {
    ExibirMensagem(QStringLiteral("Faltou email de resposta"),
                   QStringLiteral("Favor informar seu email em ") + onde +
                       QStringLiteral(" para que os clientes possam lhe responder"),
                   1, 1);
    return false;
  }
  if (!ValidarEmail(resposta)) {
    ExibirMensagem(QStringLiteral("Email de resposta inválido"), QStringLiteral("Favor corrigir seu email em ") + onde,
                   1, 1);
    return false;
  }
  return true;
}

bool TformEnvEmailNFE::DestinatariosValidos(QStringList& destinatarios) {
  destinatarios.clear();
  for (const QString& parte : eMail->text().trimmed().split(u',', Qt::SkipEmptyParts)) {
    const QString endereco = parte.trimmed();
    if (endereco.isEmpty()) continue;
    if (!ValidarEmail(endereco)) {
      ExibirMensagem(QStringLiteral("Email ") + endereco + QStringLiteral(" inválido"),
                     QStringLiteral("Favor corrigir o email do destinatário"), 1, 1);
      eMail->setFocus();
      return false;
    }
    destinatarios << endereco;
  }
  if (destinatarios.isEmpty()) {
    ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), QStringLiteral("Favor informar o email do destinatário."), 1, 1);
    eMail->setFocus();
    return false;
  }
  return true;
}

// The user's own account when the four fields are filled; else the relay.
ContaEmail TformEnvEmailNFE::ContaAnexo() const {
  bool porta = false;
  const int numero = ePor->text().trimmed().toInt(&porta);
  if (!eSmt->text().trimmed().isEmpty() && !eCon->text().trimmed().isEmpty() && !eSen->text().isEmpty() && porta)
    return {eSmt->text().trimmed(), numero, eCon->text().trimmed(), eSen->text()};
  ContaEmail conta = LerServicosFabricante().retransmissao;
  if (conta.porta <= 0) conta.porta = kPortaPadraoEmail;
  return conta;
}

// The relay, each filled field of the user's replacing its part.
ContaEmail TformEnvEmailNFE::ContaExportacao() const {
  ContaEmail conta = LerServicosFabricante().retransmissao;
  if (!eSmt->text().trimmed().isEmpty()) conta.servidor = eSmt->text().trimmed();
  if (!eCon->text().trimmed().isEmpty()) conta.usuario = eCon->text().trimmed();
  if (!eSen->text().isEmpty()) conta.senha = eSen->text();
  bool ok = false;
  const int porta = ePor->text().trimmed().toInt(&ok);
  // The relay keeps its own port; a server of the user's without one takes the standard port.
  if (ok && porta > 0)
    conta.porta = porta;
  else if (!eSmt->text().trimmed().isEmpty() || conta.porta <= 0)
    conta.porta = kPortaPadraoEmail;
  return conta;
}

QString TformEnvEmailNFE::Corpo(const QString& abertura) const {
  return abertura + u'"' + Pg.gUsuario + u'"' + u'\r' + Memo2->toPlainText();
}

bool TformEnvEmailNFE::Enviar(const QStringList& anexos, const QString& assunto, const QString& resposta,
                              const QStringList& destinatarios, const QString& corpo, const ContaEmail& conta) {
  const DestinoStatus destino(Memo1, [this](const QString& l, bool) { Progresso(l); });
  try {
    return EnviarAnexoMessagemEmail(anexos, Pg.NFeRaz, assunto, resposta, destinatarios, corpo, conta.porta,
                                    conta.servidor, conta.usuario, conta.senha, destino, CheckBox1->isChecked());
  } catch (const EInternet&) {
    // The failure in the words the program uses for it wherever mail is sent.
    const TraducaoErro t = TraduzirErroCapturado(std::current_exception(), QStringLiteral("Não foi possível enviar o e-mail"));
    Progresso(t.mensagem);
    ExibirMensagem(t.cabecalho, t.mensagem, 1, 1);
    return false;
  }
}

void TformEnvEmailNFE::EnviarAnexo(const QString& assunto, const QString& resposta, const QStringList& destinatarios) {
  const QString anexo = ediAnexo->text().trimmed();
  if (anexo.isEmpty() || !QFileInfo(anexo).isFile()) {
    ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), QStringLiteral("Arquivo do anexo não encontrado."), 1, 1);
    return;
  }
  const QString corpo = QStringLiteral("Anexo enviado pelo sistema Zel.Kor a pedido do usuario ") + u'"' +
                        Pg.gUsuario + u'"' + u'\r' + Memo2->toPlainText();
  const QString titulo = vAssEma.isEmpty() ? QStringLiteral("Anexo: ") + QFileInfo(anexo).fileName() : vAssEma;
  Progresso(QStringLiteral("Enviando anexo para o email: ") + eMail->text());
  if (Enviar({anexo}, titulo, resposta, destinatarios, corpo, ContaAnexo()))
    Progresso(QStringLiteral("Finalizado envio de anexo."));
}

bool TformEnvEmailNFE::PedidoDaPagina(PedidoArquivos& pedido) {
  pedido.manifesto = vMDF;
  pedido.serie = OpcaoInstalacaoLigada(QStringLiteral("SerieNotaEmpresa")) ? eSer->text() : QString();
  if (PaginaAtual() == Pagina::Contador) {
    pedido.porPeriodo = true;
    pedido.pdf = cbEnvPdf->isChecked();
    if (!LerIntervalo(eEmi->text(), pedido.inicio, pedido.fim)) {
      ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), QStringLiteral("Favor informar o Mês/Ano."), 1, 1);
      eMesAno->setFocus();
      return false;
    }
    return true;
  }
  pedido.pdf = true;
  pedido.modelo = vModNotFis;
  return LerNumeros(eNotFisNum->text(), pedido.numeros);
}

void TformEnvEmailNFE::GuardarCopia(const QString& pacote) {
  QString pasta = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (!SelecionarPasta(QStringLiteral("Salvar Copia NFe"), pasta, pasta)) return;
  const QString destino = QDir(pasta).filePath(QFileInfo(pacote).fileName());
  Progresso(QStringLiteral("Copiando: ") + pacote + QStringLiteral(" > ") + destino);
  QFile::remove(destino);
  if (!QFile::copy(pacote, destino))
    ExibirMensagem(QStringLiteral("Cópia não gravada"), QStringLiteral("Não foi possível copiar para ") + destino, 1, 1);
}

void TformEnvEmailNFE::Exportar(const QString& assunto, const QString& resposta, const QStringList& destinatarios) {
  PedidoArquivos pedido;
  if (!PedidoDaPagina(pedido)) return;
  const TipoEnvio tipo = TipoAtual();
  const QString corpo = Corpo(AberturaCorpo(tipo));
  const ContaEmail conta = ContaExportacao();
  QTemporaryDir trabalho(ModeloPastaTrabalho(QStringLiteral("EmailFiscal")));
  if (!trabalho.isValid()) {
    ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), QStringLiteral("Não foi possível criar a pasta temporária."), 1, 1);
    return;
  }
  Progresso(QStringLiteral("Iniciando lista de xmls"));
  const QStringList arquivos = ArquivosFiscais(pedido, [this](const QString& l) { Progresso(l); });
  Progresso(QStringLiteral("Lista criada"));
  if (arquivos.isEmpty()) {
    Progresso(QStringLiteral("Nenhum xml encontrado!!!"));
    ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), QStringLiteral("Nenhum xml encontrado!!!"), 1, 1);
    return;
  }
  if (PaginaAtual() != Pagina::Contador || !cbCom->isChecked()) {
    Progresso(QStringLiteral("Enviando email, aguarde...."));
    if (Enviar(arquivos, assunto, resposta, destinatarios, corpo, conta)) Progresso(QStringLiteral("Email enviado"));
    return;
  }
  const DestinoStatus destino(Memo1, [this](const QString& l, bool) { Progresso(l); });
  const QString pacote = Empacotar(trabalho.path(), NomeArquivoCompactado(tipo), arquivos, Usar7z(),
                                   [this](const QString& l) { Progresso(l); }, destino);
  if (pacote.isEmpty()) {
    ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), QStringLiteral("Não foi possível compactar os arquivos."), 1, 1);
    return;
  }
  if (cbGuaCopAne->isChecked()) GuardarCopia(pacote);
  Progresso(QStringLiteral("Enviando email, aguarde...."));
  const bool enviado = Enviar({pacote}, assunto, resposta, destinatarios, corpo, conta);
  QFile::remove(pacote);
  if (enviado) Progresso(QStringLiteral("Email enviado"));
}

void TformEnvEmailNFE::BitBtn1Click() {
  lStatus->show();
  Memo1->show();
  const Pagina pagina = PaginaAtual();
  if (pagina == Pagina::Simples) {
    QList<int> numeros;
    if (eNotFisNum->text().trimmed().isEmpty() || !LerNumeros(eNotFisNum->text(), numeros)) {
      ExibirMensagem(QString::fromUtf8(kNaoPodeEnviar), eNotFisNum->text().trimmed().isEmpty()
                                                            ? QStringLiteral("Favor informar o número da Nota Fiscal.")
                                                            : QStringLiteral("Número de nota inválido."),
                     1, 1);
      eNotFisNum->setFocus();
      return;
    }
  }
  if (pagina == Pagina::Contador) eEmaCon->setText(eMail->text());
  if (pagina == Pagina::Anexo) eEmaSup->setText(eMail->text());
  QString resposta;
  if (!RespostaValida(resposta)) return;
  Memo1->clear();
  if (pagina == Pagina::Simples) eMesAno->clear();
  if (pagina == Pagina::Contador) {
    vModNotFis = eModNot->text().trimmed();
    eNotFisNum->clear();
  }
  const QString assunto = Assunto(TipoAtual(), eNotFisNum->text().trimmed(), eMesAno->text());
  QStringList destinatarios;
  if (!DestinatariosValidos(destinatarios)) return;
  if (pagina == Pagina::Anexo)
    EnviarAnexo(assunto, resposta, destinatarios);
  else
    Exportar(assunto, resposta, destinatarios);
}
