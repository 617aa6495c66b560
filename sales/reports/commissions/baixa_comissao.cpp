#include "sales/reports/commissions/baixa_comissao.h"

#include <QMap>
#include <exception>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"

namespace {
struct SomaVendedorBaixa {
  Decimal pendente, vista, prazo;
  int comissao = 0;
};

// A refusal inside the transaction, with its message.
struct FalhaBaixaComissao {
  QString titulo, texto;
};

QMap<int, SomaVendedorBaixa> SomasPorVendedor(const QList<LinhaComissao>& linhas) {
  QMap<int, SomaVendedorBaixa> somas;
  for (const LinhaComissao& l : linhas) {
    SomaVendedorBaixa& s = somas[l.CodVen.toInt()];
    if (l.CodCom >= 1) continue;
    s.pendente += l.ValCom;
    (l.VisPra == QLatin1String("Prazo") ? s.prazo : s.vista) += l.ValCom;
  }
  return somas;
}

void InserirParcelaBaixa(long long pagar, int numero, const QDate& vencimento, const Decimal& valor) {
  ExecutarMeu(QStringLiteral("insert into parpag (codpag, numpar, datven, pag, vlrpag) values ($1, $2, $3, 0, $4)"),
              {pagar, QString::number(numero).rightJustified(3, u'0'), vencimento, QVariant::fromValue(valor)});
}

// Cash instalment "001", then the term part in cents over the offsets, the
// remainder on the last.
void ParcelasBaixa(long long pagar, const PedidoBaixaComissao& p, const SomaVendedorBaixa& s) {
  if (p.opcoes.ForCal != 1) return InserirParcelaBaixa(pagar, 1, p.data, s.pendente);
  InserirParcelaBaixa(pagar, 1, p.data, s.vista);
  if (s.prazo <= Decimal()) return;
  const QList<int> dias = p.dias.isEmpty() ? QList<int>{0} : p.dias;
  const Decimal parte = (s.prazo / Decimal(int(dias.size()))).Truncar(2);
  Decimal lancado;
  for (int i = 0; i < dias.size(); ++i) {
    const Decimal valor = i + 1 == dias.size() ? s.prazo - lancado : parte;
    lancado += valor;
    InserirParcelaBaixa(pagar, i + 2, VencimentoPrazoComissao(p.data, dias[i]), valor);
  }
}

long long PagarBaixa(const PedidoBaixaComissao& p, int vendedor, const SomaVendedorBaixa& s) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, doc, datlan, datemi, codcat, codmov, tipcodmov, pag) values "
                     "((select codfor from vendedor where cod = $1), 'Comis:' || $2::int, $3, $4, $5, $2, $6, 0) returning cod"),
      {vendedor, s.comissao, Relogio::Hoje(), p.data, p.categoria, p.opcoes.BasRec ? 11 : 3});
  const long long pagar = TextoEm(r, 0, 0).toLongLong();
  ExecutarMeu(QStringLiteral("insert into movplaco (codmov, dat, val, tipmov, codplacon) values "
                             "($1, $2, $3, 2, (select cod from placon where trim(codseq) = $4 order by cod limit 1))"),
              {pagar, p.data, QVariant::fromValue(s.pendente), p.opcoes.PlaCon});
  ParcelasBaixa(pagar, p, s);
  ExecutarMeu(QStringLiteral("update comissao set codpag = $1 where cod = $2"), {pagar, s.comissao});
  return pagar;
}

int ComissaoBaixa(const PedidoBaixaComissao& p, int vendedor, const Decimal& valor) {
  const OpcoesComissao& o = p.opcoes;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into comissao (dat, val, codven, locind, subdes, acrjur, unival, forcal, divpra) values "
                     "($1, $2, $3, $4, $5, $6, $7, $8, $9) returning cod"),
      {p.data, QVariant::fromValue(valor), vendedor, o.LocInd, o.SubDes, o.AcrJur, o.UniVal, o.ForCal, o.DivPra});
  return InteiroEm(r, 0, 0);
}

[[noreturn]] void RecusarMarcaBaixa(const LinhaComissao& l, bool existe) {
  if (!existe)
    throw FalhaBaixaComissao{QStringLiteral("Base de dados danificada"),
                             QStringLiteral("Pedido não encontrado.|Número: ") + QString::number(l.CodPedSai)};
  throw FalhaBaixaComissao{QStringLiteral("Erro ao Movimentar"),
                           QStringLiteral("A venda ") + QString::number(l.CodPedSai) +
                               QStringLiteral(" já foi baixada em outra baixa.")};
}

// Marks one row, only while it is still pending.
void MarcarLinhaBaixa(const LinhaComissao& l, int comissao, bool porParcela) {
  const int vendedor = l.CodVen.toInt();
  if (porParcela) {
    // The instalment's row lock orders the settlements of its shares.
    const bool existe =
        ExecutarMeu(QStringLiteral("select 1 from parrec where cod = $1 for update"), {l.CodParRec}).Linhas() > 0;
    if (!existe) RecusarMarcaBaixa(l, false);
    const QString livre = QStringLiteral(
        "not exists (select 1 from comparrec c where c.codparrec = $1 and c.codven = $2 and c.codcom >= 1)");
    const ResultadoPg r =
        l.CodVenVen
            ? ExecutarMeu(QStringLiteral("insert into comvenparrec (codven, codparrec, codcom) select $2, $1, $3 where ") +
                              livre + QStringLiteral(" and not exists (select 1 from comvenparrec c where c.codparrec = $1 "
                                                     "and c.codven = $2 and c.codcom >= 1)"),
                          {l.CodParRec, vendedor, comissao})
            : ExecutarMeu(QStringLiteral("update parrec set codcom = $3 where cod = $1 and coalesce(codcom, 0) < 1 and ") + livre,
                          {l.CodParRec, vendedor, comissao});
    if (r.Afetadas() != 1) RecusarMarcaBaixa(l, true);
    return;
  }
  const QString tabela = l.CodVenVen ? QStringLiteral("venven") : QStringLiteral("pedsai");
  const int cod = l.CodVenVen ? l.CodVenVen : l.CodPedSai;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update %1 set codcom = $1 where cod = $2 and coalesce(codcom, 0) < 1").arg(tabela), {comissao, cod});
  if (r.Afetadas() == 1) return;
  RecusarMarcaBaixa(l, ExecutarMeu(QStringLiteral("select 1 from %1 where cod = $1").arg(tabela), {cod}).Linhas() > 0);
}

void GravarBaixa(const PedidoBaixaComissao& p, QMap<int, SomaVendedorBaixa>& somas, ResultadoBaixaComissao& r) {
  for (auto s = somas.begin(); s != somas.end(); ++s) {
    if (s->pendente <= Decimal()) continue;
    s->comissao = ComissaoBaixa(p, s.key(), s->pendente);
    r.comissoes << s->comissao;
    if (!p.opcoes.NaoGerPag) r.ultimoPagar = PagarBaixa(p, s.key(), *s);
  }
  // Rows of a seller who got no commission keep no mark.
  for (const LinhaComissao& l : p.linhas)
    if (const int comissao = somas.value(l.CodVen.toInt()).comissao) MarcarLinhaBaixa(l, comissao, p.opcoes.BasRec);
}
}  // namespace

QDate VencimentoPrazoComissao(const QDate& data, int dias) {
  if (dias != 30 && dias != 60 && dias != 90) return data.addDays(dias);
  QDate d = data;
  for (int i = 0; i < dias / 30; ++i) d = d.addDays(d.daysInMonth());
  return d;
}

ResultadoBaixaComissao BaixarComissoes(const PedidoBaixaComissao& p) {
  ResultadoBaixaComissao r;
  QMap<int, SomaVendedorBaixa> somas = SomasPorVendedor(p.linhas);
  try {
    TransacaoGuarda transacao;
    GravarBaixa(p, somas, r);
    transacao.Confirmar();
    r.feita = true;
  } catch (const FalhaBaixaComissao& f) {
    r = {};
    r.titulo = f.titulo;
    r.texto = f.texto;
  } catch (const std::exception& e) {
    r = {};
    r.titulo = QStringLiteral("Erro desconhecido");
    r.texto = QStringLiteral("Não foi possível baixar comissão|Mensagem:|") + TextoDaFalha(e);
  }
  return r;
}
