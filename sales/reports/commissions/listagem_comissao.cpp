#include "sales/reports/commissions/listagem_comissao.h"

#include <QCoreApplication>
#include <QMap>

#include "business/sql_meu.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"
#include "foundation/texto/formato_n.h"

namespace {
struct TotalListagemComissao {
  Decimal venda, paga, pendente, custo;
};

bool Versao3Listagem(const OpcoesListagemComissao& o) { return o.politica == PoliticaComissao::Vendedor3; }

QString DataCurtaListagem(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }

void CabecalhoListagemComissao(tRelSof1& r, const OpcoesListagemComissao& o) {
  int l = r.texto.LinhaAtualTexto;
  r.ImprimeTexto(1, l, QCoreApplication::applicationName());
  r.ImprimeTexto(117, l, QStringLiteral("Data: ") + Relogio::Hoje().toString(QStringLiteral("dd/MM/yyyy")));
  r.ImprimeTexto(1, ++l, RegCli.Cadastro[EmpresaAtual].Razao + QStringLiteral(" - ") + NomeFilial);
  if (!Versao3Listagem(o)) r.ImprimeTexto(50, l, QStringLiteral("Previsão de Pagamento: ") + o.dataPagamento);
  r.ImprimeTexto(1, ++l, o.titulo);
  r.ImprimeTexto(126, l, QStringLiteral("Pág: ") + QString::number(r.texto.PaginaTexto).rightJustified(2, u'0'));
  r.ImprimeTexto(1, ++l, QString(132, u'='));
  if (o.resumida) return;
  ++l;
  const struct {
    int coluna;
    const char* texto;
  } titulos[] = {{1, "Vendedor"}, {17, "Pedido"}, {24, "Emissao"}, {33, "Parc"}, {38, "Vcto"},
                 {47, "Pgto"},    {56, "Cliente"}, {87, "Sit.Com"}, {102, "VlrVenda"}};
  for (const auto& t : titulos) {
    if (Versao3Listagem(o) && t.coluna == 47) continue;
    r.ImprimeTexto(Versao3Listagem(o) && t.coluna == 56 ? 47 : t.coluna, l, QString::fromUtf8(t.texto));
  }
  if (o.comValores) {
    r.ImprimeTexto(112, l, QStringLiteral("%Com"));
    r.ImprimeTexto(120, l, QStringLiteral("Vlr Com"));
  }
  if (o.comCusto) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, QStringLiteral("     VlrCusto"));
  if (!o.comValores && !o.comCusto && !Versao3Listagem(o))
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, QStringLiteral("Placa    "));
  r.ImprimeTexto(1, ++l, QString(132, u'-'));
}

void LinhaListagemComissao(tRelSof1& r, const LinhaComissao& c, const OpcoesListagemComissao& o) {
  const int l = r.texto.LinhaAtualTexto + 1;
  r.ImprimeTexto(1, l, c.CodVen.isNull() ? QString() : QString::number(c.CodVen.toInt()).rightJustified(3, u'0'));
  r.ImprimeTexto(5, l, c.Ven.left(10));
  r.ImprimeTexto(17, l, QString::number(c.CodPedSai).rightJustified(5, u'0'));
  r.ImprimeTexto(24, l, DataCurtaListagem(c.DatPedSai));
  r.ImprimeTexto(33, l, c.NumPar);
  r.ImprimeTexto(38, l, DataCurtaListagem(c.DatVen));
  if (Versao3Listagem(o)) {
    r.ImprimeTexto(47, l, c.Cli.left(40));
  } else {
    r.ImprimeTexto(47, l, DataCurtaListagem(c.DatPag));
    r.ImprimeTexto(56, l, c.Cli.left(30));
  }
  r.ImprimeTexto(87, l, c.CodCom < 1 ? QStringLiteral("à Pagar") : QStringLiteral("Pago"));
  r.ImprimeTexto(97, l, FormatoNDecimal(c.ValLiqPedSai, Versao3Listagem(o) ? 13 : 12));
  if (o.comValores) {
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, FormatoNDecimal(c.PorCom, 5));
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, FormatoNDecimal(c.ValCom, 10));
  }
  if (o.comCusto) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, FormatoNDecimal(c.ValCusPed, 12));
  if (!o.comValores && !o.comCusto && !Versao3Listagem(o)) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, c.PlaVei);
}

void TotaisListagemComissao(tRelSof1& r, const QMap<int, TotalListagemComissao>& totais, const OpcoesListagemComissao& o) {
  int l = r.texto.LinhaAtualTexto + 2;
  r.ImprimeTexto(1, l, QStringLiteral("Totalização"));
  r.ImprimeTexto(1, ++l, QString(132, u'='));
  r.ImprimeTexto(1, ++l, Versao3Listagem(o)
                             ? QStringLiteral("Vendedor                         Total Vend.   Com. Paga  Com. Pend.")
                             : QStringLiteral("Vendedor                                  Total Vend   Com. Paga  Com. Pend."));
  const int colunaVenda = Versao3Listagem(o) ? 35 : 41, larguraVenda = Versao3Listagem(o) ? 10 : 12;
  r.ImprimeTexto(1, ++l, QString(132, u'-'));
  const ResultadoPg nomes = ExecutarMeu(QStringLiteral("select cod, ven from vendedor"));
  QMap<int, QString> vendedores;
  for (int i = 0; i < nomes.Linhas(); ++i) vendedores.insert(InteiroEm(nomes, i, 0), TextoEm(nomes, i, 1));
  TotalListagemComissao geral;
  for (auto t = totais.cbegin(); t != totais.cend(); ++t) {
    if (t->venda + t->paga + t->pendente <= Decimal()) continue;
    r.ImprimeTexto(1, ++l, QString::number(t.key()).rightJustified(2, u'0'));
    if (vendedores.contains(t.key())) r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 1, l, vendedores.value(t.key()));
    r.ImprimeTexto(colunaVenda, l, FormatoNDecimal(t->venda, larguraVenda));
    if (o.comValores) {
      r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, FormatoNDecimal(t->paga, 10));
      r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, FormatoNDecimal(t->pendente, 10));
    }
    geral.venda += t->venda;
    geral.paga += t->paga;
    geral.pendente += t->pendente;
  }
  r.ImprimeTexto(1, ++l, QString(132, u'='));
  r.ImprimeTexto(1, ++l, QStringLiteral("Total"));
  r.ImprimeTexto(35, l, FormatoNDecimal(geral.venda, larguraVenda));
  if (o.comValores) {
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, FormatoNDecimal(geral.paga, 10));
    r.ImprimeTexto(r.texto.ColunaSeguinteTexto + 2, l, FormatoNDecimal(geral.pendente, 10));
  }
}
}  // namespace

void ImprimirListagemComissao(tRelSof1& r, const QList<LinhaComissao>& linhas, const OpcoesListagemComissao& o) {
  IniciarRelatorioTexto(r, 8, 132, nullptr);
  CabecalhoListagemComissao(r, o);
  QMap<int, TotalListagemComissao> totais;
  for (const LinhaComissao& c : linhas) {
    if (c.Sel) {
      TotalListagemComissao& t = totais[c.CodVen.toInt()];
      t.venda += c.ValLiqPedSai;
      t.custo += c.ValCusPed;
      (c.CodCom >= 1 ? t.paga : t.pendente) += c.ValCom;
      if (!o.resumida) LinhaListagemComissao(r, c, o);
    }
    if (r.texto.EjetarPagina && &c != &linhas.last()) {
      r.EjectTexto();
      CabecalhoListagemComissao(r, o);
    }
  }
  TotaisListagemComissao(r, totais, o);
  r.finalizar(true);
}
