#include "sales/reports/relcomdatrec_impressao.h"

#include <algorithm>

#include "foundation/db/dataset.h"
#include "foundation/relogio.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/relatorio_padrao.h"
#include "reports/engine/rsof1.h"
#include "foundation/texto/formato_n.h"
#include "sales/reports/extrato_vendedor.h"
#include "sales/reports/frame/quadro_relatorio.h"

namespace {
constexpr int kLarguraComDatRec = 132;

QString DataCurtaComDatRec(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
}  // namespace

int ImpressaoComissaoRecebimento::Proxima() const { return r_.texto.LinhaAtualTexto + 1; }

bool ImpressaoComissaoRecebimento::PagamentosRestam() const { return pag_ && !pag_->Eof(); }

QVariant ImpressaoComissaoRecebimento::VendedorDaLinha() const {
  TField* f = rec_.FieldByName(QStringLiteral("codven"));
  return f->IsNull() ? QVariant() : QVariant(f->AsInteger());
}

bool ImpressaoComissaoRecebimento::MudouVendedor() const { return !rec_.Eof() && VendedorDaLinha() != vendedor_; }

void ImpressaoComissaoRecebimento::CabecalhoPagina() {
  int linha = ImprimirCabecalhoTexto(r_, titulo, kLarguraComDatRec - 21, kLarguraComDatRec - 6);
  r_.ImprimeTexto(1, ++linha, QString(kLarguraComDatRec, u'-'));
  r_.ImprimeTexto(1, ++linha, periodo);
  r_.ImprimeTexto(1, ++linha, QStringLiteral("Legenda Coluna T: P>Vendedor Principal   A>Vendedor Auxiliar"));
}

void ImpressaoComissaoRecebimento::CabecalhoVendedor() {
  r_.ImprimeTexto(1, Proxima(), QString(kLarguraComDatRec, u'-'));
  r_.ImprimeTexto(1, Proxima(), QString());
  const int linha = Proxima();
  r_.ImprimeTexto(11, linha, QStringLiteral("Vendedor:"));
  r_.ImprimeTexto(21, linha, vendedor_.isValid() ? QString::number(vendedor_.toInt()) : QString());
  r_.ImprimeTexto(32, linha, nomeVendedor_);
  const int titulos = Proxima();
  const std::pair<int, const char*> colunas[] = {{1, "Venda"},         {11, "Recebido"},    {20, "Cliente"},
                                                 {74, "Parc"},          {79, "Vencto"},      {88, "   VlrMerc"},
                                                 {99, "  VlrReceb"},    {111, " %Com"},      {117, "Comis/Vale"},
                                                 {129, "T"}};
  for (const auto& [coluna, texto] : colunas) r_.ImprimeTexto(coluna, titulos, QString::fromUtf8(texto));
  r_.ImprimeTexto(1, Proxima(), QString(kLarguraComDatRec, u'-'));
}

// Once per report, before its first printed line: what came before it
// (with the payments shown, the lines before the receipt start) becomes the
// previous balance and the running amounts start again.
void ImpressaoComissaoRecebimento::AntesDaPrimeiraLinha() {
  if (saldoAnteriorImpresso_) return;
  saldoAnteriorImpresso_ = true;
  saldoAnterior_ = comissao_ + adiantamentos_;
  const int linha = Proxima();
  r_.ImprimeTexto(1, linha, QStringLiteral("Saldo Anterior"));
  r_.ImprimeTexto(117, linha, FormatoNDecimal(saldoAnterior_, 0));
  recebido_ = comissao_ = adiantamentos_ = Decimal();
}

void ImpressaoComissaoRecebimento::ImprimirPagamentosAte(const QDate& dia) {
  while (PagamentosRestam() && pag_->FieldByName(QStringLiteral("DatPag"))->AsDate() <= dia) {
    const QDate data = pag_->FieldByName(QStringLiteral("DatPag"))->AsDate();
    const Decimal valor = -pag_->FieldByName(QStringLiteral("VlrPag"))->AsCurrency();
    if (data >= inicioRecebimento) {
      AntesDaPrimeiraLinha();
      r_.ImprimeTexto(
          1, Proxima(),
          LinhaEmColunas({{1, QString::asprintf("%6d", pag_->FieldByName(QStringLiteral("CodFor"))->AsInteger())},
                          {11, DataCurtaComDatRec(data)},
                          {117, FormatoNDecimal(valor, 10)}}));
    }
    adiantamentos_ += valor;
    pag_->Next();
    if (r_.texto.EjetarPagina && PagamentosRestam()) {
      r_.EjectTexto();
      CabecalhoPagina();
    }
  }
}

void ImpressaoComissaoRecebimento::ImprimirRecebimento() {
  const QDate data = rec_.FieldByName(QStringLiteral("datpag"))->AsDate();
  const Decimal valor = rec_.FieldByName(QStringLiteral("ValPag"))->AsCurrency();
  const Decimal taxa = rec_.FieldByName(QStringLiteral("porcom"))->AsCurrency();
  const Decimal comissao = ComissaoNaTaxa(valor, taxa);
  if (!pag_ || data >= inicioRecebimento) {
    AntesDaPrimeiraLinha();
    r_.ImprimeTexto(
        1, Proxima(),
        LinhaEmColunas({{1, rec_.FieldByName(QStringLiteral("cod"))->AsString()},
                        {11, DataCurtaComDatRec(data)},
                        {20, rec_.FieldByName(QStringLiteral("raz"))->AsString().left(58)},
                        {76, rec_.FieldByName(QStringLiteral("NumPar"))->AsString().trimmed()},
                        {79, DataCurtaComDatRec(rec_.FieldByName(QStringLiteral("datven"))->AsDate())},
                        {88, FormatoNDecimal(rec_.FieldByName(QStringLiteral("valliq"))->AsCurrency(), 10)},
                        {99, FormatoNDecimal(valor, 10)},
                        {111, FormatoNDecimal(taxa, 5)},
                        {117, FormatoNDecimal(comissao, 10)},
                        {129, rec_.FieldByName(QStringLiteral("tip"))->AsString()}}));
  }
  recebido_ += valor;
  comissao_ += comissao;
}

// The current seller's receipts up to the day; an instalment not yet paid
// goes with any day.  Stops at the next seller.
void ImpressaoComissaoRecebimento::ImprimirRecebimentosAte(const QDate& dia) {
  while (!rec_.Eof() && !MudouVendedor()) {
    const QDate data = rec_.FieldByName(QStringLiteral("datpag"))->AsDate();
    if (data.isValid() && data > dia) return;
    ImprimirRecebimento();
    rec_.Next();
    if (r_.texto.EjetarPagina) {
      r_.EjectTexto();
      CabecalhoPagina();
      if (!rec_.Eof() && !MudouVendedor()) CabecalhoVendedor();
    }
  }
}

void ImpressaoComissaoRecebimento::Totais() {
  const int linha = Proxima() + 1;
  const QString textos[] = {QStringLiteral("Totais    Recebido: ") + FormatoNDecimal(recebido_, 0),
                            QStringLiteral("Comissão: ") + FormatoNDecimal(comissao_, 0),
                            QStringLiteral("Adiantamentos: ") + FormatoNDecimal(adiantamentos_, 0),
                            QStringLiteral("Vlr a Receber: ") +
                                FormatoNDecimal(comissao_ + adiantamentos_ + saldoAnterior_, 0)};
  int coluna = 1;
  for (const QString& t : textos) {
    r_.ImprimeTexto(coluna, linha, t);
    coluna += static_cast<int>(t.size()) + 5;
  }
  r_.ImprimeTexto(1, Proxima(), QString());
  recebido_ = comissao_ = saldoAnterior_ = Decimal();
}

// The next day on which a payment or a receipt falls: the days between
// print nothing, so the walk jumps over them.
QDate ImpressaoComissaoRecebimento::DiaSeguinte(const QDate& dia) const {
  const QDate amanha = dia.addDays(1);
  QDate proximo;
  if (PagamentosRestam()) proximo = std::max(amanha, pag_->FieldByName(QStringLiteral("DatPag"))->AsDate());
  if (!rec_.Eof()) {
    const QDate data = rec_.FieldByName(QStringLiteral("datpag"))->AsDate();
    const QDate candidato = data.isValid() ? std::max(amanha, data) : amanha;
    proximo = proximo.isValid() ? std::min(proximo, candidato) : candidato;
  }
  return proximo.isValid() ? proximo : amanha;
}

void ImpressaoComissaoRecebimento::Imprimir() {
  IniciarRelatorioTexto(r_, 8, 0, &rec_);
  rec_.First();
  if (pag_) pag_->First();
  recebido_ = comissao_ = adiantamentos_ = saldoAnterior_ = Decimal();
  saldoAnteriorImpresso_ = false;
  CabecalhoPagina();
  vendedor_ = rec_.Eof() ? QVariant() : VendedorDaLinha();
  nomeVendedor_ = rec_.Eof() ? QString() : rec_.FieldByName(QStringLiteral("ven"))->AsString();
  CabecalhoVendedor();
  if (pag_) {
    const int linha = Proxima();
    r_.ImprimeTexto(1, linha, QStringLiteral("Saldo Inicial:"));
    r_.ImprimeTexto(117, linha, FormatoNDecimal(saldoInicial, 10));
  }
  QDate dia = Relogio::Hoje();
  if (PagamentosRestam()) dia = pag_->FieldByName(QStringLiteral("DatPag"))->AsDate();
  if (!rec_.Eof()) {
    const QDate primeiro = rec_.FieldByName(QStringLiteral("datpag"))->AsDate();
    if (primeiro.isValid() && primeiro < dia) dia = primeiro;
  }
  while (!rec_.Eof() || PagamentosRestam()) {
    ImprimirPagamentosAte(dia);
    ImprimirRecebimentosAte(dia);
    const bool mudou = MudouVendedor();
    if ((mudou || rec_.Eof()) && !PagamentosRestam()) Totais();
    if (mudou) {
      vendedor_ = VendedorDaLinha();
      nomeVendedor_ = rec_.FieldByName(QStringLiteral("ven"))->AsString();
      CabecalhoVendedor();
    }
    dia = DiaSeguinte(dia);
  }
  r_.finalizar(true);
}
