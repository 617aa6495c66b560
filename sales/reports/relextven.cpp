#include "sales/reports/relextven.h"

#include <QLineEdit>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "foundation/decimal.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/preparar_formulario.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "sales/reports/extrato_vendedor.h"
#include "sales/reports/frame/quadro_relatorio.h"
#include "ui_relextven.h"

namespace {
constexpr int kLarguraRelExtVen = 80;
}  // namespace

TRelExtVen::TRelExtVen(QWidget* dono) : TForm(dono) {
  qVen = CriarConsultaRelatorio(this, QStringLiteral("qVen"));
  qPag = CriarConsultaRelatorio(this, QStringLiteral("qPag"));
  Ui::TRelExtVen ui;
  ui.setupUi(this);
  eCodVen = ui.eCodVen, eDatIniExt = ui.eDatIniExt, eSalIniExt = ui.eSalIniExt, eCodFor = ui.eCodFor;
  BitBtn1 = ui.BitBtn1;
  // One where text serves both parts: in the first the alias is the sale
  // itself (joined on its own code), in the second the auxiliary seller's
  // row, so a condition on tabelafiltravendedor.CodVen means "main seller"
  // there and "auxiliary seller" here.  The union drops a sale in which the
  // seller is both at the same rate.
  sqlVen = QStringLiteral(
      "select PedSai.Cod, PedSai.Dat, Cliente.Fan, PedSai.ValLiq, PedSai.PorCom\n"
      "from PedSai\n"
      "join PedSai tabelafiltravendedor on tabelafiltravendedor.Cod = PedSai.Cod\n"
      "left join Cliente on Cliente.Cod = PedSai.CodCli\n"
      "/*w*/\n"
      "union\n"
      "select PedSai.Cod, PedSai.Dat, Cliente.Fan, PedSai.ValLiq, tabelafiltravendedor.PorCom\n"
      "from PedSai\n"
      "join VenVen tabelafiltravendedor on tabelafiltravendedor.CodPedSai = PedSai.Cod\n"
      "left join Cliente on Cliente.Cod = PedSai.CodCli\n"
      "/*w*/\n"
      "order by 2, 1, 5");
  sqlPag = ConsultaPagamentosVendedor();
  eCodVen->OnChange = [this](tEditFind&) { LerVendedor(); };
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  PrepararFormulario(*this);
  LerVendedor();
}

// The statement start, opening balance and supplier record of the seller
// typed; all cleared without one.
void TRelExtVen::LerVendedor() {
  const DadosExtratoVendedor d = LerDadosExtratoVendedor(eCodVen->Text());
  MostrarDadosExtratoVendedor(d, eDatIniExt, eSalIniExt, eCodFor);
  saldoInicial_ = d.saldo;
  inicio_ = d.inicio;
}

void TRelExtVen::BitBtn1Click() {
  bool ok = false;
  const int codigo = eCodVen->Text().trimmed().toInt(&ok);
  if (!ok) {
    ExibirMensagem(QStringLiteral("Não pode consultar"), QStringLiteral("É obrigatório informar um vendedor"), 1, 1);
    return;
  }
  LerVendedor();
  const QDate inicio = inicio_;
  const QDate hoje = Relogio::Hoje();
  CondicoesRelatorio vendas;
  vendas.Condicao(QStringLiteral("and tabelafiltravendedor.CodVen=") + vendas.Valor(codigo));
  if (inicio.isValid()) vendas.Condicao(QStringLiteral("and PedSai.Dat>=") + vendas.Valor(inicio));
  vendas.Condicao(QStringLiteral("and PedSai.Dat<=") + vendas.Valor(hoje));
  AbrirConsultaQuadro(qVen, sqlVen, vendas);

  // A seller without a supplier record has been paid nothing.
  bool temFornecedor = false;
  const int fornecedor = eCodFor->text().toInt(&temFornecedor);
  CondicoesRelatorio pagamentos;
  if (inicio.isValid()) pagamentos.Condicao(QStringLiteral("and ParPag.DatPag>=") + pagamentos.Valor(inicio));
  pagamentos.Condicao(QStringLiteral("and ParPag.DatPag<=") + pagamentos.Valor(hoje));
  pagamentos.Condicao(QStringLiteral("and ParPag.Pag=1"));
  pagamentos.Condicao(QStringLiteral("and Pagar.CodFor=") + pagamentos.Valor(temFornecedor ? fornecedor : -1));
  if (!temFornecedor) pagamentos.Condicao(QStringLiteral("and false"));
  AbrirConsultaQuadro(qPag, sqlPag, pagamentos, QStringLiteral("order by parpag.datpag, parpag.cod"));
  ExecutarImpressaoQuadro(*this, relatorio_, [this] { ImprimeSof(); });
}

void TRelExtVen::Cabecalho() {
  ImprimirCabecalhoQuadro(*relatorio_, windowTitle(), kLarguraRelExtVen, {},
                          {{1, QStringLiteral("Codigo")},
                           {10, QStringLiteral("Cliente")},
                           {42, QStringLiteral("Data")},
                           {53, QStringLiteral("  VlrVenda")},
                           {63, QStringLiteral("   %Com")},
                           {71, QStringLiteral("Comis/Vale")}});
}

// The sales and payments come ordered by date: each day's sales, then its
// payments, merged in one pass (the walk costs the rows, not the days).
void TRelExtVen::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, 0, qVen);
  Cabecalho();
  Decimal comissoes, pagos;
  const auto proxima = [&r] { return r.texto.LinhaAtualTexto + 1; };
  int linha = proxima();
  r.ImprimeTexto(1, linha, QStringLiteral("Saldo Inicial:"));
  r.ImprimeTexto(71, linha, FormatarValorRelatorio(saldoInicial_, 10));
  const auto conferirPagina = [&] {
    if (r.texto.EjetarPagina && (!qVen->Eof() || !qPag->Eof())) {
      r.EjectTexto();
      Cabecalho();
    }
  };
  qVen->First();
  qPag->First();
  while (!qVen->Eof() || !qPag->Eof()) {
    const QDate dataVenda = qVen->Eof() ? QDate() : qVen->FieldByName(QStringLiteral("Dat"))->AsDate();
    const QDate dataPag = qPag->Eof() ? QDate() : qPag->FieldByName(QStringLiteral("DatPag"))->AsDate();
    if (!qVen->Eof() && (qPag->Eof() || dataVenda <= dataPag)) {
      const Decimal valor = qVen->FieldByName(QStringLiteral("ValLiq"))->AsCurrency();
      const Decimal taxa = qVen->FieldByName(QStringLiteral("PorCom"))->AsCurrency();
      const Decimal comissao = ComissaoNaTaxa(valor, taxa);
      comissoes += comissao;
      linha = proxima();
      r.ImprimeTexto(1, linha,
                     LinhaEmColunas({{1, QString::asprintf("%6d", qVen->FieldByName(QStringLiteral("Cod"))->AsInteger())},
                                     {10, qVen->FieldByName(QStringLiteral("Fan"))->AsString()},
                                     {42, dataVenda.toString(QStringLiteral("dd/MM/yyyy"))},
                                     {53, FormatarValorRelatorio(valor, 10)},
                                     {65, FormatarValorRelatorio(taxa, 5)},
                                     {71, FormatarValorRelatorio(comissao, 10)}}));
      qVen->Next();
    } else {
      const Decimal valor = qPag->FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
      pagos += valor;
      linha = proxima();
      r.ImprimeTexto(1, linha,
                     LinhaEmColunas({{1, QString::asprintf("%6d", qPag->FieldByName(QStringLiteral("CodFor"))->AsInteger())},
                                     {42, dataPag.toString(QStringLiteral("dd/MM/yyyy"))},
                                     {71, FormatarValorRelatorio(-valor, 10)}}));
      qPag->Next();
    }
    conferirPagina();
  }
  linha = proxima();
  r.ImprimeTexto(1, linha, QString(kLarguraRelExtVen, u'-'));
  linha = proxima();
  r.ImprimeTexto(10, linha, QStringLiteral("Total a Receber"));
  r.ImprimeTexto(71, linha, FormatarValorRelatorio(comissoes - pagos + saldoInicial_, 10));
  r.finalizar(true);
}
