#include "finance/collection/relimpbol.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "business/sql_meu.h"
#include "finance/collection/layouts_boleto.h"
#include "finance/collection/saida_boletos.h"
#include "foundation/dialogos.h"
#include "foundation/erros.h"
#include "foundation/geral/traduzir_erro.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/busca_codigo.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/internet/email.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/opcoes_receber.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/substituir.h"
#include "foundation/ui/digitacao.h"
#include "foundation/ui/contador.h"
#include "ui_relimpbol.h"

namespace {

// PDF files leave a little more room above the first slip than paper does.
constexpr double kMargemTopoPdfBoleto = 4;

const QString kCorpoPadraoBoleto =
    QStringLiteral("Olá, \n\rSegue em anexo boletos de cobrança. Quaisquer dúvidas, favor entrar em contato.");

QString TextoCodigoRelImpBol(const QString& tabela, const QString& campo, const QString& codigo) {
  bool ok = false;
  const long long cod = codigo.trimmed().toLongLong(&ok);
  if (!ok) return QString();
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select ") + campo + QStringLiteral(" from ") + tabela + QStringLiteral(" where cod = $1"),
                  {cod});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString();
}

// The remittance form when it is open: the progress panel goes on it.
QWidget* RemessaAbertaRelImpBol() {
  for (QWidget* w : QApplication::allWidgets())
    if (w->inherits("tExpRem") && w->isVisible()) return w;
  return nullptr;
}

}  // namespace

trelImpBol::trelImpBol(QWidget* dono) : TForm(dono) {
  Ui::trelImpBol ui;
  ui.setupUi(this);
  eCodCc = ui.eCodCc, eBan = ui.eBan, eAge = ui.eAge, eCc = ui.eCc, eCat = ui.eCat, eAti = ui.eAti;
  eCodCcCor = ui.eCodCcCor, eCar = ui.eCar, eModSer = ui.eModSer, lModSer = ui.lModSer;
  cbAgrBol = ui.cbAgrBol, cbCobBem = ui.cbCobBem, cbAtiPdf = ui.cbAtiPdf, cbEnvEma = ui.cbEnvEma;
  cbSegVia = ui.cbSegVia, cbViaBol = ui.cbViaBol, Button1 = ui.Button1, bImp = ui.bImp;
  DBGrid1 = ui.DBGrid1, DBMemo1 = ui.DBMemo1;
  DBGrid1->setColumnCount(6);
  DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Sacado"), QStringLiteral("Seu Número"),
                                      QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                                      QStringLiteral("Nosso Número"), QStringLiteral("Carteira")});
  connect(eCodCc, &QLineEdit::textChanged, this, [this] { eCodCcChange(); });
  connect(eCar, &QLineEdit::textChanged, this, [this] { eCarChange(); });
  connect(eCar, &QLineEdit::editingFinished, this, [this] { eCarExit(); });
  connect(eModSer, &QLineEdit::textChanged, this, [this] { eModSerChange(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bImp, &QPushButton::clicked, this, [this] { Button2Click(true); });
  connect(cbViaBol, qOverload<int>(&QComboBox::activated), this, [this](int i) { vBolPag = i + 1; });
  connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
    DBMemo1->setPlainText(linha >= 0 && linha < int(Titulos().size()) ? Titulos()[size_t(linha)].Observacoes
                                                                        : QString());
  });
  ProBol.clear();
  vCorEma.clear();
  vBolPag = LerTabelaConfig(QStringLiteral("BolPag"), QStringLiteral("0"), 3).toInt();
  // The layout combo shows the configured layout until the user's own
  // remembered choice replaces it; a shown combo is what the slips follow.
  cbViaBol->setCurrentIndex(vBolPag >= 1 && vBolPag <= 3 ? vBolPag - 1 : -1);
  PrepararFormulario(*this);
  if (OpcoesReceber.BoletoViaLayout && cbViaBol->currentIndex() >= 0) vBolPag = cbViaBol->currentIndex() + 1;
  // The outside collection object has no counterpart here: the box stays off.
  cbCobBem->setChecked(false);
  cbCobBem->setVisible(false);
  cbViaBol->setVisible(OpcoesReceber.BoletoViaLayout);
  cbSegVia->setVisible(false);
  if (!VerificarAcesso(QStringLiteral("ImpBol"), false)) QTimer::singleShot(300, this, [this] { close(); });
}

void trelImpBol::eCodCcChange() {
  const QString codigo = eCodCc->text().trimmed();
  PreencherPorCodigo(QStringLiteral("cc"), {QStringLiteral("cod")}, {eCc, eAge, eAti, eCodCcCor},
                     {QStringLiteral("cc"), QStringLiteral("age"), QStringLiteral("ativo"), QStringLiteral("codcccor")},
                     {codigo});
  eBan->setText(TextoCodigoRelImpBol(QStringLiteral("banco"), QStringLiteral("ban"),
                                     TextoCodigoRelImpBol(QStringLiteral("cc"), QStringLiteral("codban"), codigo)));
  eCat->setText(TextoCodigoRelImpBol(QStringLiteral("categori"), QStringLiteral("cat"),
                                     TextoCodigoRelImpBol(QStringLiteral("cc"), QStringLiteral("codcat"), codigo)));
  const QString correspondente = eCodCcCor->text().trimmed();
  if (!correspondente.isEmpty() && correspondente != QLatin1String("0") && correspondente != codigo) {
    eCodCc->setText(correspondente);   // fills everything again from it
    return;
  }
  bool ok = false;
  const long long cod = codigo.toLongLong(&ok);
  const ResultadoPg w = ok ? ExecutarMeu(QStringLiteral("select distinct car from carcobcc where codcc = $1"), {cod})
                           : ExecutarMeu(QStringLiteral("select distinct car from carcobcc"));
  if (w.Linhas() == 1) eCar->setText(TextoEm(w, 0, 0).trimmed());
}

void trelImpBol::eCarChange() {
  const QString car = eCar->text().trimmed();
  cbSegVia->setVisible(OpcoesReceber.BoletoSegundaVia && (car == QLatin1String("11") || car == QLatin1String("112")));
  if (cbSegVia->isHidden()) cbSegVia->setChecked(false);
  int modalidades = 0;
  const QString proximo = ProximoNumeroCarteira(eCodCc->text(), eCar->text().trimmed(), QString(), &modalidades);
  const bool unica = modalidades == 1;
  lModSer->setVisible(!unica);
  eModSer->setVisible(!unica);
  if (!unica) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select modser from carcobcc where codcc = $1 and car = $2"),
                  {eCodCc->text().trimmed().toLongLong(), eCar->text().trimmed()});
  eModSer->setText(r.Linhas() > 0 ? TextoEm(r, 0, 0).trimmed() : QString());
  ProBol = proximo;
}

void trelImpBol::eModSerChange() {
  if (eModSer->isHidden()) return;
  ProBol = ProximoNumeroCarteira(eCodCc->text(), eCar->text().trimmed(), eModSer->text());
}

void trelImpBol::eCarExit() {
  if (eCodCc->text().trimmed().isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select insbol from carcobcc where codcc = $1 and car = $2 order by cod limit 1"),
      {eCodCc->text().trimmed().toLongLong(), eCar->text().trimmed()});
  if (r.Linhas() == 0) return;
  const bool semInstrucao = TextoEm(r, 0, 0).trimmed().isEmpty();
  if (semInstrucao)
    ExibirMensagem(QStringLiteral("Não pode gerar"), QStringLiteral("Instrução de cobrança de boleto não informada"), 4,
                   1);
  Button1->setEnabled(!semInstrucao);
}

void trelImpBol::Button1Click() {
  // Checked again here: the remittance drives the form without showing it.
  if (!VerificarAcesso(QStringLiteral("ImpBol"))) return;
  if (eCodCc->text().trimmed().isEmpty()) {
    ExibirMensagem(QStringLiteral("Erro ao gerar boleto"), QStringLiteral("Não informou a conta corrente."), 1, 1);
    eCodCc->setFocus();
    return;
  }
  EscolhaBoletos e;
  e.conta = eCodCc->text().trimmed();
  e.carteira = eCar->text().trimmed();
  e.modalidade = !eModSer->isHidden() ? eModSer->text().trimmed() : QString();
  e.agrupar = cbAgrBol->isChecked();
  e.segundaVia = cbSegVia->isChecked();
  QString motivo;
  const ConferenciaBoletos c = ConferirEscolhaBoletos(e, motivo);
  if (c == ConferenciaBoletos::SemPermissao) return;
  if (c == ConferenciaBoletos::Recusada) {
    ExibirMensagem(QStringLiteral("Erro ao gerar boleto"), motivo, 1, 1);
    return;
  }
  bImp->setEnabled(true);
  bImpClick();
}

void trelImpBol::bImpClick() {
  EscolhaBoletos e;
  e.conta = eCodCc->text().trimmed();
  e.carteira = eCar->text().trimmed();
  e.modalidade = eModSer->text().trimmed();
  e.agrupar = cbAgrBol->isChecked();
  e.segundaVia = cbSegVia->isChecked();
  geracao_ = GerarTitulos(ListaCodigosBoletos(pCodParRec), e);
  DigitacaoConfirmada(*this);   // the slips were numbered from what was typed
  vCli = geracao_.vCli;
  MostrarTitulos();
}

void trelImpBol::MostrarTitulos() {
  const auto& titulos = Titulos();
  DBGrid1->setRowCount(int(titulos.size()));
  for (int i = 0; i < int(titulos.size()); ++i) {
    const TituloBoleto& t = titulos[size_t(i)];
    const QStringList valores{t.NomeSacado, t.SeuNumero, t.DataVencimento.toString(QStringLiteral("dd/MM/yyyy")),
                              t.ValorDocumento.Formatar(2), t.NossoNumero, t.Carteira};
    for (int c = 0; c < valores.size(); ++c) {
      auto* item = new QTableWidgetItem(valores[c]);
      if (c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      DBGrid1->setItem(i, c, item);
    }
  }
  if (!titulos.empty()) DBGrid1->setCurrentCell(0, 0);
  else DBMemo1->clear();
}

bool trelImpBol::AvisarDadosEmpresa() {
  QString aviso;
  if (RegCli.Cadastro[EmpresaAtual].Razao.trimmed().isEmpty())
    aviso = QStringLiteral("Ligue para o suporte pedindo a correção da sua razão social no registro do seu sistema");
  if (RegCli.Diverso.email.trimmed().isEmpty())
    aviso += QStringLiteral(" ") + QStringLiteral("Acesse Configurações > Opções e cadastre seu email");
  if (aviso.isEmpty()) return false;
  ExibirMensagem(QStringLiteral("Dados incorretos no cadastro"), aviso.trimmed(), 4, 1);
  return true;
}

void trelImpBol::Button2Click(bool comSender) {
  vMenEma.clear();
  AvisarDadosEmpresa();
  QString impressora;
  if (!cbAtiPdf->isChecked() && !cbEnvEma->isChecked() && comSender) {
    QPrinter escolha;
    QPrintDialog dialogo(&escolha, this);
    if (DialogosAtuais().ExecutarModal(dialogo) != QDialog::Accepted) return;
    impressora = escolha.printerName();
  }
  if (vBolPag < 1 || vBolPag > 3) {
    ExibirMensagem(QStringLiteral("Tipo de Layout de boleto Inválido"),
                   QStringLiteral("Favor contactar o suporte e informar se seu Boleto é tipo CARNE, quando imprime 3 "
                                  "boletos por página, ou CANHOTO, quando imprime apenas um boleto por página, ou "
                                  "ainda PERSONALIZADO, quando imprime dois boletos por página"),
                   4, 1);
    return;
  }
  if (cbEnvEma->isChecked()) EnviarBoletosEmail();
  else IniciarImpressaoBoleto(Titulos(), impressora);
  if (!vMenEma.isEmpty()) ExibirMensagem(QStringLiteral("E-mails enviados."), vMenEma, 4, 1);
}

void trelImpBol::EnviarBoletosEmail() {
  QWidget* remessa = RemessaAbertaRelImpBol();
  auto* contador = new tContador(remessa ? remessa : static_cast<QWidget*>(this));
  contador->SetCaption1(QStringLiteral("Enviando boleto por e-mail ao cliente:"));
  contador->SetCanCancel(false);
  contador->SetMaxValue(int(Titulos().size()));
  contador->SetProgress(1);
  contador->show();
  QString resto = vCli;
  while (!resto.isEmpty()) {
    const int virgula = resto.indexOf(QLatin1Char(','));
    const QString codigo = virgula < 0 ? resto : resto.left(virgula);
    resto = virgula < 0 ? QString() : resto.mid(virgula + 1);
    std::vector<TituloBoleto> doCliente;
    for (const TituloBoleto& t : Titulos())
      if (QString::number(t.CodigoCliente) == codigo.trimmed()) doCliente.push_back(t);
    if (doCliente.empty()) continue;
    contador->SetCaption2(doCliente.front().NomeSacado);
    contador->SetProgress(contador->Progress() + int(doCliente.size()));
    IniciarImpressaoBoleto(doCliente, QString());
  }
  vCli = resto;
  delete contador;
}

void trelImpBol::IniciarImpressaoBoleto(const std::vector<TituloBoleto>& titulos, const QString& impressora) {
  std::unique_ptr<TrepBoleto> layout = LayoutBoleto(vBolPag);
  const CedenteBoleto& ced = Cedente();
  const QString sacado = titulos.empty() ? QString() : titulos.front().NomeSacado;
  layout->Titulo = QStringLiteral("Boleto ") + RemoverTexto(QStringLiteral("."), ced.CedenteNome, 0) +
                   QStringLiteral(" - ") + RemoverTexto(QStringLiteral("."), sacado, 0);
  std::vector<BoletoImpresso> boletos;
  const bool contaComDigito = cbSegVia->isChecked() && eCar->text().trimmed() == QLatin1String("112");
  for (const TituloBoleto& t : titulos) boletos.push_back(PrepararTitulo(t, ced, contaComDigito));
  if (!cbEnvEma->isChecked() && !cbAtiPdf->isChecked()) {
    layout->Imprimir(std::move(boletos), impressora);
    ExibirMensagem(QStringLiteral("Boletos impressos"), QStringLiteral("Os boletos foram enviados à impressora."), 4, 1);
    return;
  }
  const QString pastaLocal = cbEnvEma->isChecked() ? PastaArquivosTemporarios : PastaImpressao;
  const QString pasta = PastaSaidaBoleto(pastaLocal);
  if (pasta.isEmpty()) {
    ExibirMensagem(QStringLiteral("Pasta não encontrada"),
                   QStringLiteral("A pasta ") + pastaLocal + QStringLiteral(" não existe; os boletos não foram gravados."),
                   1, 1);
    return;
  }
  const QString arquivo = QDir(pasta).filePath(cbEnvEma->isChecked() ? NomeArquivoBoleto(ced.CedenteNome, sacado)
                                                                     : QStringLiteral("s.pdf"));
  layout->MargemTopo = kMargemTopoPdfBoleto;
  layout->Imprimir(std::move(boletos), {}, arquivo);
  if (cbEnvEma->isChecked()) EnviarBoletoCliente(titulos, arquivo);
  else ExibirMensagem(QStringLiteral("Boletos gravados"), QStringLiteral("Arquivo gravado: ") + arquivo, 4, 1);
}

void trelImpBol::EnviarBoletoCliente(const std::vector<TituloBoleto>& titulos, const QString& arquivo) {
  Relogio::Dormir(1000);
  const QString email = titulos.front().EMail.trimmed();
  if (email.isEmpty()) {
    ExibirMensagem(QStringLiteral("Não foi possível enviar email"),
                   QStringLiteral("Não foi informado o email no cadastro do cliente"), 1, 1);
    return;
  }
  if (vCorEma.isEmpty()) vCorEma = kCorpoPadraoBoleto;
  const ContaEmail conta = ContaDoUsuario();
  try {
    EnviarAnexoMessagemEmail({arquivo}, RegCli.Cadastro[EmpresaAtual].Razao, QStringLiteral("Boleto"),
                             RegCli.Diverso.email, {email}, vCorEma, conta.porta, conta.servidor, conta.usuario,
                             conta.senha);
  } catch (const EInternet&) {
    // The file stays for another try; the other customers are still served.
    const TraducaoErro t = TraduzirErroCapturado(std::current_exception(), QStringLiteral("Não foi possível enviar email"));
    ExibirMensagem(t.cabecalho, t.mensagem, 1, 1);
    return;
  }
  QFile::remove(arquivo);
  vMenEma = QStringLiteral("O boleto foi enviado ao e-mail que consta no cadastro do cliente.");
}
