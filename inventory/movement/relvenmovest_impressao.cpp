// The sales versus stock report's text: page header with the filters and
// the captions, the movement totals, the sales per seller and per payment
// form.
#include <QCheckBox>

#include "foundation/geral/edit_find.h"
#include "inventory/movement/linha_texto.h"
#include "inventory/movement/relvenmovest.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {

constexpr int kLarguraVenMovEst = 135;

}  // namespace

void tRelVenMovEst::CabecalhoPagina() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 114, 129);
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'-'));
  const std::pair<tEditFind*, const char*> filtros[] = {
      {eCodSecMer, "Seção.......: "}, {eCodSubSecMer, "SubSeção....: "}, {eCodMar, "Marca.......: "},
      {eCodMer, "Produto.....: "},    {eDat, "Período.....: "},         {eCodCat, "Categoria...: "},
      {eCodCli, "Cliente.....: "},    {eCodFor, "Fornecedor..: "},      {eCodVen, "Vendedor....: "}};
  for (const auto& [campo, legenda] : filtros)
    if (!campo->Descricao().trimmed().isEmpty() && !campo->Text().trimmed().isEmpty())
      r.ImprimeTexto(1, ++linha, QString::fromUtf8(legenda) + campo->Descricao());
  if (cbSomConPenEst->isChecked()) r.ImprimeTexto(1, ++linha, QStringLiteral("Somar Consignado Pendente no Estoque"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("RESUMO DE MOVIMENTAÇÃO DE ESTOQUE"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'='));
  const bool hoje = PeriodoTerminaHoje();
  {
    LinhaSeguidaTexto l(r, ++linha);
    if (hoje) l << QStringLiteral("Estoq");
    for (const char* t : {"  ----Venda-----", "  --Dev.Venda---", "  ----Compra----", "  --Dev.Compra--", "Consi",
                          "Difer", "Requi", " Prod", "Estoq"})
      l << QString::fromLatin1(t);
  }
  {
    LinhaSeguidaTexto l(r, ++linha);
    if (hoje) l << QStringLiteral("Anter");
    for (int i = 0; i < 4; ++i) l << QStringLiteral("  Qtd") << QStringLiteral("       Vlr");
    l << QString(16, u' ') << QString(5, u' ') << QStringLiteral(" Atual");
  }
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'-'));
}

void tRelVenMovEst::ImprimirVendedores() {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  linha += 2;
  r.ImprimeTexto(1, linha, QString(kLarguraVenMovEst, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("RESUMO DE VENDAS POR VENDEDOR"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'='));
  ++linha;
  r.ImprimeTexto(1, linha, QStringLiteral("Código"));
  r.ImprimeTexto(10, linha, QStringLiteral("Vendedor"));
  r.ImprimeTexto(30, linha, QStringLiteral(" Valor Bruto"));
  r.ImprimeTexto(45, linha, QStringLiteral("  Valor Líq."));
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'-'));
  Decimal bruto, liquido;
  for (size_t i = 0; i < vendedores_.size(); ++i) {
    const VendaVendedor& v = vendedores_[i];
    ++linha;
    r.ImprimeTexto(1, linha, QString::number(v.codVen));
    r.ImprimeTexto(10, linha, v.ven.left(19));
    r.ImprimeTexto(30, linha, NumeroTextoMovimento("%12n", v.bruto));
    r.ImprimeTexto(45, linha, NumeroTextoMovimento("%12n", v.liquido));
    bruto += v.bruto, liquido += v.liquido;
    if (r.texto.EjetarPagina && i + 1 < vendedores_.size()) {
      r.EjectTexto();
      CabecalhoPagina();
    }
  }
  linha += 2;
  r.ImprimeTexto(1, linha, QStringLiteral("Total Geral:"));
  r.ImprimeTexto(30, linha, NumeroTextoMovimento("%12n", bruto));
  r.ImprimeTexto(45, linha, NumeroTextoMovimento("%12n", liquido));
}

void tRelVenMovEst::ImprimirFormasPagamento() {
  tRelSof1& r = *relatorio_;
  int& linha = r.texto.LinhaAtualTexto;
  linha += 2;
  r.ImprimeTexto(1, linha, QString(kLarguraVenMovEst, u'='));
  r.ImprimeTexto(1, ++linha, QStringLiteral("RESUMO DE VENDAS POR FORMA DE PAGAMENTO"));
  r.ImprimeTexto(1, ++linha, QString(kLarguraVenMovEst, u'='));
  linha += 2;
  const auto valor = [](const Decimal& d) { return NumeroTextoMovimento("%n", d); };
  LinhaSeguidaTexto l(r, linha);
  l << QStringLiteral("Cheque Vista: ") + valor(formas_.chequeVista);
  l.Saltar(2) << QStringLiteral("Cheque Prazo: ") + valor(formas_.chequePrazo);
  l.Saltar(2) << QStringLiteral("Cartao: ") + valor(formas_.cartao);
  l.Saltar(2) << QStringLiteral("Dinheiro: ") + valor(formas_.dinheiro);
  l.Saltar(2) << QStringLiteral("aReceber: ") + valor(formas_.aReceber);
  l.Saltar(3) << QStringLiteral("Soma Geral: ") + valor(formas_.Soma());
}

void tRelVenMovEst::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 8, kLarguraVenMovEst, nullptr);
  CabecalhoPagina();
  int& linha = r.texto.LinhaAtualTexto;
  if (!resumo_.movimentou) {
    linha += 2;
    r.ImprimeTexto(1, linha, QStringLiteral("Não existe movimentação que satisfaça as opções de filtragem."));
    r.finalizar(true);
    return;
  }
  const auto& q = resumo_.qua;
  const auto& v = resumo_.val;
  {
    LinhaSeguidaTexto l(r, ++linha);
    if (PeriodoTerminaHoje()) l << NumeroTextoMovimento("%5.0n", resumo_.estoqueAnterior);
    l << NumeroTextoMovimento("%5.0n", -q[tmVenda]) << NumeroTextoMovimento("%10n", v[tmVenda]);
    l << NumeroTextoMovimento("%5.0n", q[tmTrocaDevolucao]) << NumeroTextoMovimento("%10n", v[tmTrocaDevolucao]);
    l << NumeroTextoMovimento("%5.0n", q[tmCompra]) << NumeroTextoMovimento("%10n", v[tmCompra]);
    l << NumeroTextoMovimento("%5.0n", -q[tmDevolucaoCompra]) << NumeroTextoMovimento("%10n", v[tmDevolucaoCompra]);
    l << NumeroTextoMovimento("%5.0n", q[tmConsignadoEntrada] - q[tmConsignadoSaida]);
    l << NumeroTextoMovimento("%5.0n", q[tmDiferencaEntrada] - q[tmDiferencaSaida]);
    l << NumeroTextoMovimento("%5.0n", q[tmRequisicaoEntrada] - q[tmRequisicaoSaida]);
    l << NumeroTextoMovimento("%5.0n", q[tmProducao]) << NumeroTextoMovimento("%5.0n", resumo_.estoqueAtual);
  }
  ImprimirVendedores();
  ImprimirFormasPagamento();
  r.finalizar(true);
}
