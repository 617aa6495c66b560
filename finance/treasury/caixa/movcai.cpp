#include "finance/treasury/caixa/movcai.h"

#include <QKeyEvent>
#include <QTableWidget>
#include <QTimer>

#include "finance/treasury/caixa/cancelar_cupom.h"
#include "finance/treasury/caixa/comprovante_tef.h"
#include "finance/treasury/caixa/cupom_caixa.h"
#include "finance/treasury/caixa/cupom_pedido.h"
#include "finance/treasury/caixa/parcela_caixa.h"
#include "finance/treasury/caixa/recebimento_parcela_caixa.h"
#include "finance/treasury/caixa/venda_caixa.h"
#include "finance/treasury/caixa/venda_tef.h"
#include "platform/tef.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "business/sql_meu.h"
#include "sales/order/formularios_troca.h"
#include "foundation/ui/teclas_formulario.h"
#include "ui_movcai.h"

namespace {

struct OperacaoCaixaNome {
  int codigo;
  const char* nome;
};
const OperacaoCaixaNome kOperacoesCaixa[] = {
    {1, "Suprimento"},
    {2, "Venda"},
    {3, "Recebimento Parcela"},
    {4, "Autentica Recebimento"},
    {5, "Venda TS"},
    {11, "Retirada Dinheiro"},
    {12, "Retirada Cheque"},
    {21, "Cancelar Último Cupom"},
    {22, "Leitura X"},
    {23, "Redução Z"},
    {24, "Leitura da Memória Fiscal"},
    {25, "Abrir Gaveta"},
    {26, "Imprimir Cupom"},
    {27, "Administração TEF"},
};

// The value typed in a question; an empty or invalid text counts as 0.
Decimal ValorPerguntadoCaixa(const QString& texto) {
  const auto v = Decimal::Ler(texto.trimmed());
  return v ? *v : Decimal(0);
}

std::optional<Decimal> PerguntarValorCaixa(const QString& legenda, const QString& mensagem, const QString& inicial) {
  int codigo = 0;
  QString resposta;
  PerguntarValor(legenda, mensagem, inicial, 2, codigo, resposta);
  if (codigo != mrOk) return std::nullopt;
  return ValorPerguntadoCaixa(resposta);
}

}  // namespace

const PoliticaMovCai& PoliticaMovCaiDesk() {
  static const PoliticaMovCai p{VarianteCaixa::Caixa, true, false, true, {1, 2, 3, 4, 11, 12, 21, 22, 23, 24, 25, 26}, {}};
  return p;
}

const PoliticaMovCai& PoliticaMovCaiTef() {
  // 27 is named without an administrative transaction.
  static const PoliticaMovCai p{VarianteCaixa::CaixaTef, false, true, false,
                                {1, 2, 3, 4, 5, 11, 12, 21, 22, 23, 24, 25, 26, 27}, {2, 5, 22, 23}};
  return p;
}

QString NomeOperacaoCaixa(const PoliticaMovCai& politica, const QString& codigo) {
  bool ok = false;
  const int n = codigo.trimmed().toInt(&ok);
  if (!ok || !politica.codigos.count(n)) return {};
  for (const auto& o : kOperacoesCaixa)
    if (o.codigo == n) return QString::fromUtf8(o.nome);
  return {};
}

MovCaiBase::MovCaiBase(QWidget* dono, const PoliticaMovCai& politica)
    : TForm(dono), politica_(politica), ui_(std::make_unique<Ui::MovCai>()) {
  ui_->setupUi(this);
  setFixedSize(size());
  SetName(QStringLiteral("MovCai"));
  ui_->gLisLan->setColumnCount(2);
  ui_->gLisLan->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("Valor")});
  ui_->gLisLan->setColumnWidth(0, 170);
  if (!politica_.legenda.empty())
    for (const auto& o : kOperacoesCaixa)
      if (QWidget* l = findChild<QWidget*>(QStringLiteral("l%1").arg(o.codigo, 2, 10, QChar(u'0'))))
        l->setVisible(politica_.legenda.count(o.codigo) > 0);
  connect(ui_->eCodTipCai, &QLineEdit::textChanged, this, &MovCaiBase::CodigoAlterado);
  connect(ui_->bEfe, &QPushButton::clicked, this, &MovCaiBase::bEfeClick);
  if (politica_.enterExecuta)
    AoEnter(ui_->eCodTipCai, [this] {
      if (ui_->bEfe->isEnabled()) bEfeClick();
    });
  // A creation that failed closes the form as soon as it can.
  timer_ = new QTimer(this);
  timer_->setInterval(300);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (ErroNoInicio) Close();
  });
  timer_->start();
  ErroNoInicio = !Iniciar();
  OnClose = [this](TForm&, TCloseAction&) {
    if (politica_.fecharPorta && impressora_) impressora_->FecharPorta();
  };
}

MovCaiBase::~MovCaiBase() = default;

bool MovCaiBase::Iniciar() {
  // The register moves money: only who holds its right opens it.
  // The card register is created by the sales form: the rights are read
  // again, as they stand now.
  if (politica_.variante == VarianteCaixa::CaixaTef) ReabrirAcessos();
  if (!VerificarAcesso(QStringLiteral("MovCai"))) return false;
  caixa_ = LerCaixaComputador(Pg.gNomeComputador);
  if (!caixa_) {
    ExibirMensagem(QStringLiteral("Erro ao Abrir Caixa"),
                   QStringLiteral("O nome deste computador é: ") + Pg.gNomeComputador +
                       QStringLiteral("||Não existe caixa com este nome, abra o cadastro de caixa e corrija o problema"),
                   1, 1);
    return false;
  }
  data_ = Relogio::Hoje();
  ui_->eDat->setText(data_.toString(QStringLiteral("dd/MM/yyyy")));
  AbrirListaDoDia();
  impressora_ = std::make_unique<ImpressoraCaixa>(caixa_->PorCup.trimmed());
  if (politica_.prepararImpressora) {
    if (caixa_->Cup == 1 && !ImpressoraAlternativaCaixa()) impressora_->Preparar();
  } else {
    impressora_->HabilitarRetornoEstendido();
  }
  return !impressora_->ErroNoInicio;
}

void MovCaiBase::CodigoAlterado() {
  ui_->eDesMov->setText(NomeOperacaoCaixa(politica_, ui_->eCodTipCai->text()));
  ui_->bEfe->setEnabled(!ui_->eDesMov->text().isEmpty());
}

void MovCaiBase::bEfeClick() {
  if (!caixa_ || ui_->eDesMov->text().isEmpty()) return;
  ui_->eCodTipCai->setFocus();
  const int codigo = ui_->eCodTipCai->text().trimmed().toInt();
  Executar(codigo);
  CodUltOpe = codigo;
  AbrirListaDoDia();
}

void MovCaiBase::Executar(int codigo) {
  ImpressoraCaixa& imp = *impressora_;
  switch (codigo) {
    case 1: Suprimento(); break;
    case 2: Venda(); break;
    case 3: RecebimentoParcela(); break;
    case 4: imp.Autenticar(); break;
    case 5: VendaImportada(); break;
    case 11: Retirada(false); break;
    case 12: Retirada(true); break;
    case 21: CancelarUltimoCupom(imp, politica_.variante, caixa_->Cod, data_); break;
    case 22: imp.LeituraX(politica_.variante); break;
    case 23: imp.ReducaoZ(politica_.variante); break;
    case 24: imp.LeituraMemoria(this); break;
    case 25: imp.AbrirGaveta(); break;
    case 26: ImprimirCupomDoPedido(); break;
    default: break;   // 27: no administrative transaction is run
  }
}

void MovCaiBase::Suprimento() {
  const auto valor = PerguntarValorCaixa(QStringLiteral("Entrada no Caixa"), QStringLiteral("Suprimento"), QString());
  if (valor) EfetuarSuprimento(*impressora_, caixa_->Cod, data_, *valor);
}

void MovCaiBase::Retirada(bool cheque) {
  const auto atual = LerCaixa(caixa_->Cod);
  if (!atual) return;
  const Decimal saldo = cheque ? atual->SalChe : atual->SalDin;
  const auto valor = PerguntarValorCaixa(cheque ? QStringLiteral("Retirada de Cheque") : QStringLiteral("Retirada de Dinheiro"),
                                         QStringLiteral("Valor Máximo"), saldo.Formatar(2));
  if (valor) EfetuarRetirada(*impressora_, cheque, caixa_->Cod, data_, *valor);
}

std::optional<int> MovCaiBase::LerPedido(bool cai, const QString& codPedSai) {
  std::unique_ptr<TForm> f(CriarFormulario(QLatin1String(ClasseLeituraDocumento)));
  auto* leitura = dynamic_cast<LeituraDocumentoVenda*>(f.get());
  if (!leitura) return std::nullopt;
  // An order whose fiscal document is printed is refused by the dialog.
  f->setProperty("BloDocFis", true);
  f->setProperty("vCodPedSai", codPedSai);
  if (auto* codigo = f->findChild<QLineEdit*>(QStringLiteral("eCodPed"))) codigo->setEnabled(codPedSai.isEmpty());
  leitura->Preparar(2, cai, 0, 0);
  if (!leitura->MostrarModal()) return std::nullopt;
  return leitura->Documento();
}

void MovCaiBase::ImprimirCupomDoPedido() {
  if (const auto pedido = LerPedido(false, QString())) ImprimirCupomPedido(*impressora_, caixa_->Cod, data_, *pedido);
}

std::optional<PagamentoCaixa> MovCaiBase::PedirPagamento(const PrefillPagamentoCaixa& prefill, bool cartao) {
  DadosPagamentoCaixa d(nullptr, politica_.variante == VarianteCaixa::Caixa, cartao);
  d.Preencher(prefill.entrada, prefill.parcelas);
  if (d.ShowModal() != mrOk) return std::nullopt;
  return d.Pagamento();
}

// The payment is asked before the sale's transaction opens; the
// transaction re-checks the order under its lock.
void MovCaiBase::VendaDoPedido() {
  const auto pedido = LerPedido(false, QString());
  if (!pedido) return;
  const auto prefill = LerPedidoPagamento(*pedido, data_);
  if (!prefill) return;
  if (const auto pagamento = PedirPagamento(*prefill))
    ReceberVendaCaixa(*impressora_, *caixa_, data_, *pedido, *pagamento);
}

void MovCaiBase::RecebimentoParcela() {
  std::optional<ParcelaCaixa> parcela;
  {
    PagamentoParcelaCaixa d(nullptr, politica_.variante == VarianteCaixa::Caixa);
    if (d.ShowModal() == mrOk) parcela = d.Parcela();
  }
  if (!parcela) return;
  // The card register asks its TEF manager before the payment, as for a sale.
  bool cartao = true;
  if (politica_.variante == VarianteCaixa::CaixaTef) {
    TrocaTef troca;
    if (!ConsultarGerenciadorTef(troca, cartao)) return;
  }
  if (const auto pagamento = PedirPagamento(PrefillParcelaCaixa(*parcela), cartao))
    ReceberParcelaCaixa(*impressora_, *caixa_, data_, *parcela, *pagamento, politica_.variante);
}

void MovCaiBase::AbrirListaDoDia() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select tipcai.tipcai, lancai.val from lancai left join tipcai on "
                                                   "tipcai.cod = lancai.codtipcai where lancai.codcai = $1 and lancai.dat = $2 "
                                                   "order by lancai.cod"),
                                    {caixa_->Cod, data_});
  QTableWidget& g = *ui_->gLisLan;
  g.setRowCount(r.Linhas());
  for (int i = 0; i < r.Linhas(); ++i) {
    g.setItem(i, 0, new QTableWidgetItem(TextoEm(r, i, 0)));
    auto* valor = new QTableWidgetItem(DecimalEm(r, i, 1).Formatar(2, false));
    valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g.setItem(i, 1, valor);
  }
  if (r.Linhas()) g.setCurrentCell(r.Linhas() - 1, 0);
  if (const auto atual = LerCaixa(caixa_->Cod)) {
    ui_->eSalDin->setText(atual->SalDin.Formatar(2));
    ui_->eSalChe->setText(atual->SalChe.Formatar(2));
  }
}

tMovCai::tMovCai(QWidget* dono) : MovCaiBase(dono, PoliticaMovCaiDesk()) {}

tMovCaiTef::tMovCaiTef(QWidget* dono) : MovCaiBase(dono, PoliticaMovCaiTef()) {}

int tMovCaiTef::EstadoImpressora() { return ErroNoInicio || !Impressora() ? 0 : Impressora()->EstadoImpressora(); }

void tMovCaiTef::EfetuarVenda(int codPedSai) {
  vPedSai = true;
  vCodPedSai = QString::number(codPedSai);
  Tela().eCodTipCai->setText(QStringLiteral("2"));
  bEfeClick();
}

void tMovCaiTef::Venda() { VendaTef(false); }

void tMovCaiTef::VendaImportada() { VendaTef(true); }

// The receivable is held against the order before the payment is asked;
// the sale's transaction compares it again.  The imported sale reads its
// order from the text file through the same dialog.
void tMovCaiTef::VendaTef(bool importada) {
  const auto pedido = LerPedido(importada, !importada && vPedSai ? vCodPedSai : QString());
  if (!pedido || !ConferirContaDoPedidoTef(*pedido)) return;
  TrocaTef troca;
  bool cartao = true;
  if (!ConsultarGerenciadorTef(troca, cartao)) return;
  const auto prefill = LerPedidoPagamento(*pedido, Data());
  if (!prefill) return;
  const auto pagamento = PedirPagamento(*prefill, cartao);
  if (!pagamento || !PagamentoTefAceito(*pagamento)) return;
  EfetuarVendaTef(*Impressora(), troca, *Caixa(), Data(), *pedido, *pagamento, vCodConRec);
}
