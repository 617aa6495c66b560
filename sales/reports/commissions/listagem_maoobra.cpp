#include "sales/reports/commissions/listagem_maoobra.h"

#include <QCoreApplication>
#include <QHash>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "foundation/texto/formato_n.h"

namespace {
const int kColunasMaoObra = 80;

// Title, date, company and the form's caption with the page; then "=".
void TopoMaoObra(tRelSof1& r, const QString& titulo) {
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, l, QCoreApplication::applicationName());
  r.ImprimeTexto(65, l, QStringLiteral("Data: ") + Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(1, ++l, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  r.ImprimeTexto(1, ++l, titulo);
  r.ImprimeTexto(74, l, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'));
  r.ImprimeTexto(1, ++l, QString(kColunasMaoObra, u'='));
}

void CabecalhoMaoObraDetalhado(tRelSof1& r, const OpcoesListagemMaoObra& o) {
  TopoMaoObra(r, o.titulo);
  const int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l,
                 o.comPlaca
                     ? QStringLiteral("Vendedor     Pedido Placa    Mercadoria                    Comis  VlrComis Pago")
                     : QStringLiteral("Vendedor     Pedido Mercadoria                             Comis  VlrComis Pago"));
  r.ImprimeTexto(1, l + 1, QString(kColunasMaoObra, u'-'));
}

void CabecalhoMaoObraResumido(tRelSof1& r, const OpcoesListagemMaoObra& o) {
  TopoMaoObra(r, o.titulo + QStringLiteral(" - Totalização"));
  const int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l, QStringLiteral("Vendedor                        TotalComis"));
  r.ImprimeTexto(1, l + 1, QString(kColunasMaoObra, u'-'));
}

// Whether each line is paid, as the database holds it now; a line that is
// gone has no mark.
QHash<int, bool> PagasMaoObra(const QList<LinhaMaoObra>& linhas) {
  QList<int> codigos;
  for (const LinhaMaoObra& l : linhas) codigos << l.CodMaoObr;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select cod, coalesce(codpag, 0) > 0 from maoobr where cod = any($1::integer[])"), {VetorPg(codigos)});
  QHash<int, bool> pagas;
  for (int i = 0; i < r.Linhas(); ++i) pagas.insert(InteiroEm(r, i, 0), TextoEm(r, i, 1) == QLatin1String("t"));
  return pagas;
}

void LinhaMaoObraDetalhada(tRelSof1& r, const LinhaMaoObra& c, const QHash<int, bool>& pagas, bool comPlaca) {
  const int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l, QString::number(c.CodVen).rightJustified(3, u'0'));
  r.ImprimeTexto(4, l, c.Ven.left(12));
  r.ImprimeTexto(16, l, QString::number(c.CodPedSai));
  if (comPlaca) {
    r.ImprimeTexto(21, l, c.PlaVei);
    r.ImprimeTexto(30, l, c.Mer.left(28));
  } else {
    r.ImprimeTexto(21, l, c.Mer.left(37));
  }
  r.ImprimeTexto(59, l, FormatoNDecimal(c.Com, 6));
  r.ImprimeTexto(67, l, FormatoNDecimal(c.ValCom, 8));
  if (pagas.contains(c.CodMaoObr))
    r.ImprimeTexto(77, l, pagas.value(c.CodMaoObr) ? QStringLiteral("Sim") : QStringLiteral("Não"));
}

// A full page is ejected and its header printed again while rows remain.
template <typename T, typename F>
void PaginarMaoObra(tRelSof1& r, const QList<T>& itens, const T& atual, F cabecalho) {
  if (!r.texto.EjetarPagina || &atual == &itens.last()) return;
  r.EjectTexto();
  cabecalho();
}
}  // namespace

void ImprimirMaoObraDetalhada(tRelSof1& r, const QList<LinhaMaoObra>& marcadas, const OpcoesListagemMaoObra& o) {
  IniciarRelatorioTexto(r, 12, kColunasMaoObra, nullptr);
  const auto cabecalho = [&] { CabecalhoMaoObraDetalhado(r, o); };
  cabecalho();
  const QHash<int, bool> pagas = PagasMaoObra(marcadas);
  Decimal total;
  for (const LinhaMaoObra& c : marcadas) {
    LinhaMaoObraDetalhada(r, c, pagas, o.comPlaca);
    total += c.ValCom;
    PaginarMaoObra(r, marcadas, c, cabecalho);
  }
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, QString(kColunasMaoObra, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(66, l, FormatoNDecimal(total, 10));
  r.finalizar(true);
}

void ImprimirMaoObraResumida(tRelSof1& r, const QList<TotalMaoObra>& totais, const OpcoesListagemMaoObra& o) {
  IniciarRelatorioTexto(r, 12, kColunasMaoObra, nullptr);
  const auto cabecalho = [&] { CabecalhoMaoObraResumido(r, o); };
  cabecalho();
  Decimal total;
  for (const TotalMaoObra& t : totais) {
    const int l = r.texto.LinhaAtualTexto + 1;
    const QString codigo = QString::number(t.CodVen).rightJustified(2, u'0');
    r.ImprimeTexto(1, l, codigo);
    r.ImprimeTexto(codigo.size() + 2, l, t.Ven);
    r.ImprimeTexto(33, l, FormatoNDecimal(t.total, 10));
    total += t.total;
    PaginarMaoObra(r, totais, t, cabecalho);
  }
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, ++l, QString(kColunasMaoObra, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(33, l, FormatoNDecimal(total, 10));
  r.finalizar(true);
}
