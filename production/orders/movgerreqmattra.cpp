#include "production/orders/movgerreqmattra.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <exception>

#include "business/configuracao.h"
#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/fim_programa.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/ini/caminho.h"
#include "foundation/ini/ini.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "platform/balanca_serial.h"
#include "production/orders/desossa_campos.h"
#include "production/orders/desossa_cortes.h"
#include "production/orders/ladrilho_produto.h"
#include "production/orders/pesagem.h"
#include "ui_movgerreqmattra.h"

namespace {
const QString kEscolhaPeca = QStringLiteral("Escolha peça para desossa");
const QString kSemComposicao = QStringLiteral("Não pode relacionar os produtos vinculados!");
enum ColunaPesagem { cPesMer, cPesQua, cPesColunas };
constexpr int kLarguraDescricao = 30;   // characters of the description shown

struct ProdutoLadrilho {
  bool existe = false;
  QString referencia, descricao;
};

ProdutoLadrilho LerProdutoLadrilho(int codigo) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select codbar, mer from mercador where cod = $1"), {codigo});
  if (r.Linhas() == 0) return {};
  return {true, TextoEm(r, 0, 0), TextoEm(r, 0, 1)};
}

QString FotoProduto(const QString& referencia) {
  if (referencia.isEmpty()) return {};
  const QString foto = QDir(PastaImagens).filePath(referencia + QStringLiteral("_a.jpg"));
  return QFileInfo::exists(foto) ? foto : QString();
}

// The keypad over a text: true, with the text typed, when confirmed.
bool PedirNoTeclado(const QString& titulo, QString& texto) {
  std::unique_ptr<TForm> teclado(CriarFormulario(QStringLiteral("TForm1Teste1")));
  if (!teclado) return false;
  auto* digitado = teclado->findChild<QLineEdit*>(QStringLiteral("eTec"));
  if (!titulo.isEmpty()) teclado->SetCaption(titulo);
  if (teclado->ShowModal() != mrOk || !digitado) return false;
  texto = digitado->text();
  return true;
}

// The folders every workstation keeps beside the program.
void CriarPastasEstacao() {
  for (const QString& pasta : {QStringLiteral("\\Net"), QStringLiteral("\\Priv")}) QDir().mkpath(ResolverCaminho(pasta));
}
}  // namespace

std::function<void()>& TmovGerReqMatTra::EncerrarPrograma() {
  static std::function<void()> encerrar = [] { PedirFimDoPrograma(AreaMdi() ? AreaMdi()->window() : nullptr); };
  return encerrar;
}

TmovGerReqMatTra::TmovGerReqMatTra(QWidget* dono) : TForm(dono) {
  Ui::TmovGerReqMatTra ui;
  ui.setupUi(this);
  lPec = ui.lPec, sbPro = ui.sbPro, pPro = ui.pPro, ePes = ui.ePes;
  SpeedButton1 = ui.SpeedButton1, Button1 = ui.Button1, bEfe = ui.bEfe, cbMan = ui.cbMan, gPes = ui.gPes;
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  ComPort = new BalancaSerial(this);
  ComPort->setObjectName(QStringLiteral("ComPort"));

  connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(bEfe, &QPushButton::clicked, this, [this] { bEfeClick(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(ComPort, &BalancaSerial::Recebido, this, [this](const QString& texto) { recebido_ += texto; });
  // Closed after the port's own signal has returned; the operator types on.
  connect(ComPort, &BalancaSerial::Falhou, this, [this](const QString& erro) { PortaFalhou(erro); },
          Qt::QueuedConnection);
  OnShow = [this](TForm&) { FormShow(); };
  OnCloseQuery = [this](TForm&) { return PodeFechar(); };

  // Every stock move of the station goes to location 1.
  CarregarConfiguracao();
  CodEstoqueAtual = 1;
  CriarPastasEstacao();
  PrepararFormulario(*this);
  gPes->setColumnCount(cPesColunas);
  gPes->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Qtd")});
  gPes->verticalHeader()->setVisible(false);
  gPes->setColumnWidth(cPesMer, gPes->fontMetrics().horizontalAdvance(QLatin1Char('M')) * kLarguraDescricao / 2);
  if (DeclararCamposDesossa())
    ExibirMensagem(QStringLiteral("Instalação completada"),
                   QStringLiteral("O programa estava incompleto, esse problema foi corrigido"), 4, 1);
  AbrirPorta();
  try {
    GravarCortesPadrao();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro ao gravar Desossa.ini"), TextoDaFalha(e), 1, 1);
  }
  Timer1->start();
  setWindowState(windowState() | Qt::WindowMaximized);
}

TmovGerReqMatTra::~TmovGerReqMatTra() = default;

void TmovGerReqMatTra::AbrirPorta() {
  const QString porta = LerValorIni(QStringLiteral("\\ini\\config.ini"), QStringLiteral("Balanca"),
                                    QStringLiteral("Porta"), QStringLiteral("COM1"));
  QString erro;
  if (!ComPort->Abrir(porta, erro)) ExibirMensagem(QStringLiteral("Erro ao abrir porta"), erro, 1, 1);
}

// A scale that stops answering in the middle of the work (unplugged, a
// broken line): the port is closed and the operator told once, as when it
// does not open, so the weights typed from then on are not overwritten.
void TmovGerReqMatTra::PortaFalhou(const QString& erro) {
  if (!ComPort->Aberta()) return;
  ComPort->Fechar();
  recebido_.clear();
  ExibirMensagem(QStringLiteral("Erro na porta da balança"), erro + QStringLiteral("||Digite o peso."), 1, 1);
}

void TmovGerReqMatTra::FormShow() {
  if (encerrado_ || compra_ >= 0) return;
  operacao_ = ParametroInicio.toUpper();
  if (!OperacaoDesossaValida(operacao_)) {
    ExibirMensagem(QStringLiteral("Erro ao abrir programa"),
                   QStringLiteral("No atalho do programa informe o parâmetro DESTRINCHE ou DESOSSA||O programa será encerrado."),
                   1, 1);
    Encerrar();
    return;
  }
  if (!EscolherCompra()) return;
  MostrarPecas();
  CarregarUltimasPesagens();
}

bool TmovGerReqMatTra::EscolherCompra() {
  while (compra_ < 0) {
    QString codigo;
    if (!PedirNoTeclado(QStringLiteral("Informe a compra"), codigo) || codigo.trimmed().isEmpty()) {
      Encerrar();
      return false;
    }
    bool numero = false;
    const int compra = codigo.trimmed().toInt(&numero);
    const std::optional<QList<int>> produtos = numero ? ProdutosDaCompra(compra) : std::nullopt;
    if (!produtos) {
      ExibirMensagem(QStringLiteral("Compra não encontrada"),
                     QStringLiteral("O código informado não foi encontrado nas compras, favor conferir"), 3, 1);
      continue;
    }
    compra_ = compra;
    produtosCompra_ = *produtos;
  }
  return true;
}

void TmovGerReqMatTra::MostrarPecas() {
  peca_ = 0;
  ListarProdutos(produtosCompra_, [this](int peca) { ListarComposicao(peca); });
  pesagens_.clear();
  gPes->setRowCount(0);
  lPec->setText(kEscolhaPeca);
  bEfe->setEnabled(false);
}

void TmovGerReqMatTra::ListarProdutos(const QList<int>& codigos, const std::function<void(int)>& aoClicar) {
  for (const QPointer<QWidget>& l : ladrilhos_)
    if (l) {
      l->hide();
      l->deleteLater();
    }
  ladrilhos_.clear();
  QList<LadrilhoProduto*> novos;
  for (int codigo : codigos) {
    const ProdutoLadrilho p = LerProdutoLadrilho(codigo);
    novos << new LadrilhoProduto(pPro, codigo, p.descricao, FotoProduto(p.referencia), aoClicar);
    ladrilhos_ << novos.last();
  }
  pPro->setMinimumHeight(DisporLadrilhos(novos, sbPro->viewport()->width()));
}

QList<int> TmovGerReqMatTra::Ladrilhos() const {
  QList<int> codigos;
  for (const QPointer<QWidget>& l : ladrilhos_)
    if (auto* ladrilho = qobject_cast<LadrilhoProduto*>(l.data())) codigos << ladrilho->Codigo();
  return codigos;
}

void TmovGerReqMatTra::ListarComposicao(int peca) {
  try {
    if (!ExisteListaCortes()) {
      ExibirMensagem(kSemComposicao,
                     QStringLiteral("Não foi encontrado o arquivo Desossa.ini na pasta ") + PastaSistema +
                         QStringLiteral("/Ini."),
                     3, 1);
      return;
    }
    bEfe->setEnabled(true);
    const ProdutoLadrilho p = LerProdutoLadrilho(peca);
    if (!p.existe) {
      ExibirMensagem(kSemComposicao,
                     QStringLiteral("Não foi localizado o produto ") + QString::number(peca) +
                         QStringLiteral(" na tabela de produtos."),
                     3, 1);
      return;
    }
    const QList<int> cortes = CortesDaPeca(p.referencia);
    lPec->setText(QStringLiteral("Desossa da ") + p.descricao);
    peca_ = peca;
    ListarProdutos(cortes, [this](int corte) { InserirPeso(corte); });
    CarregarUltimasPesagens();
  } catch (const std::exception& e) {
    ExibirMensagem(kSemComposicao, TextoDaFalha(e), 3, 1);
  }
}

void TmovGerReqMatTra::CarregarUltimasPesagens() {
  codReqEnt_ = RequisicaoEntradaDesossa(operacao_, compra_);
  if (codReqEnt_ < 0 || peca_ == 0) return;
  for (const PesagemDesossa& p : PesagensGravadas(codReqEnt_, peca_)) AcrescentarPesagem(p);
}

void TmovGerReqMatTra::AcrescentarPesagem(const PesagemDesossa& p) {
  pesagens_ << p;
  const int linha = gPes->rowCount();
  gPes->insertRow(linha);
  gPes->setItem(linha, cPesMer, new QTableWidgetItem(p.Mer.left(60)));
  auto* qua = new QTableWidgetItem(p.Qua.Formatar(2, false));
  qua->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  gPes->setItem(linha, cPesQua, qua);
  gPes->setCurrentCell(linha, cPesMer);
}

void TmovGerReqMatTra::InserirPeso(int corte) {
  const std::optional<Decimal> peso = Decimal::Ler(ePes->text().trimmed());
  if (!peso) {
    ExibirMensagem(QStringLiteral("Peso inválido"), QStringLiteral("O peso informado não é um número: ") + ePes->text(), 3, 1);
    return;
  }
  // A silent or garbling scale reads 0: such a cut would never enter stock.
  if (*peso <= Decimal()) {
    ExibirMensagem(QStringLiteral("Peso inválido"),
                   QStringLiteral("O peso deve ser maior que zero: confira a balança ou digite o peso."), 3, 1);
    return;
  }
  AcrescentarPesagem({corte, LerProdutoLadrilho(corte).descricao, *peso, peca_});
}

void TmovGerReqMatTra::Button1Click() {
  const int linha = gPes->currentRow();
  if (linha < 0 || linha >= pesagens_.size()) return;
  pesagens_.removeAt(linha);
  gPes->removeRow(linha);
}

void TmovGerReqMatTra::bEfeClick() {
  if (peca_ == 0) return;
  const ConclusaoDesossa c = ConcluirPecaDesossa(operacao_, compra_, peca_, pesagens_);
  if (!c.gravada) {
    ExibirMensagem(QStringLiteral("Erro desconhecido"), QStringLiteral("Não foi possível gravar.||Mensagem:|") + c.erro, 1, 1);
    return;
  }
  codReqEnt_ = c.codReqEnt;
  for (const QString& falha : c.falhasEstoque) ExibirMensagem(TituloFalhaEstoqueItem, falha, 1, 1);
  if (operacao_ == kOperacaoDestrinche) {
    Encerrar();
    return;
  }
  MostrarPecas();
}

void TmovGerReqMatTra::SpeedButton1Click() {
  QString peso;
  if (PedirNoTeclado(QString(), peso)) ePes->setText(peso);
}

void TmovGerReqMatTra::Timer1Timer() {
  // By hand (or without a scale) the box keeps what the operator types.
  if (cbMan->isChecked() || !ComPort->Aberta()) {
    ComPort->Fechar();
    recebido_.clear();
    return;
  }
  ePes->setText(PesoDoQuadro(recebido_).Formatar(2, true));
  recebido_.clear();
}

bool TmovGerReqMatTra::PodeFechar() {
  if (encerrado_ || (operacao_ == kOperacaoDesossa && peca_ == 0)) return true;
  ExibirMensagem(QStringLiteral("Não pode fechar"), QStringLiteral("Favor clicar em concluir"), 4, 1);
  return false;
}

void TmovGerReqMatTra::Encerrar() {
  encerrado_ = true;
  Timer1->stop();
  ComPort->Fechar();
  if (EncerrarPrograma()) EncerrarPrograma()();
}
