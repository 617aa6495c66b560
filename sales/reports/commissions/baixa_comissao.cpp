#include "sales/reports/commissions/baixa_comissao.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <exception>

#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "sales/reports/commissions/parcela_comissao.h"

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
  // The commission is money to be paid: in cents, rounded once from the
  // seller's exact sum as the list shows it, the term part what is left
  // after the cash part, so the instalments add up to the commission.
  for (SomaVendedorBaixa& s : somas) {
    s.pendente = s.pendente.Arredondar(2);
    s.vista = s.vista.Arredondar(2);
    s.prazo = s.pendente - s.vista;
  }
  return somas;
}

// Cash instalment "001", then the term part in cents over the offsets, the
// remainder on the last.
void ParcelasBaixa(long long pagar, const PedidoBaixaComissao& p, const SomaVendedorBaixa& s) {
  if (p.opcoes.ForCal != 1) return InserirParcelaComissao(pagar, 1, p.data, s.pendente);
  InserirParcelaComissao(pagar, 1, p.data, s.vista);
  if (s.prazo <= Decimal() && p.politica == PoliticaComissao::Vendedor2) return;
  const QList<int> dias = p.dias.isEmpty() ? QList<int>{0} : p.dias;
  const Decimal parte = (s.prazo / Decimal(int(dias.size()))).Truncar(2);
  Decimal lancado;
  for (int i = 0; i < dias.size(); ++i) {
    const Decimal valor = i + 1 == dias.size() ? s.prazo - lancado : parte;
    lancado += valor;
    InserirParcelaComissao(pagar, i + 2, VencimentoPrazoComissao(p.data, dias[i]), valor);
  }
}

long long PagarBaixa(const PedidoBaixaComissao& p, int vendedor, const SomaVendedorBaixa& s) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into pagar (codfor, doc, datlan, datemi, codcat, codmov, tipcodmov, pag) values "
                     "((select codfor from vendedor where cod = $1), 'Comis:' || $2::int, $3, $4, $5, $2, $6, 0) returning cod"),
      {vendedor, s.comissao, Relogio::Hoje(), p.data, p.categoria, p.opcoes.BasRec ? 11 : 3});
  const long long pagar = TextoEm(r, 0, 0).toLongLong();
  if (p.politica == PoliticaComissao::Vendedor2)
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

// The rows of one seller's commission, by where their mark goes.
struct ListaMarcasBaixa {
  QList<int> codigos;
  QHash<int, int> vendaDe;   // the sale of each code, for the messages
};
struct MarcasVendedorBaixa {
  ListaMarcasBaixa vendas, auxiliares, parcelas, parcelasAuxiliares;
};

[[noreturn]] void RecusarMarcaBaixa(int venda, bool existe) {
  if (!existe)
    throw FalhaBaixaComissao{QStringLiteral("Base de dados danificada"),
                             QStringLiteral("Pedido não encontrado.|Número: ") + QString::number(venda)};
  throw FalhaBaixaComissao{QStringLiteral("Erro ao Movimentar"),
                           QStringLiteral("A venda ") + QString::number(venda) +
                               QStringLiteral(" já foi baixada em outra baixa.")};
}

// After a mark that did not take every row: the first row missing, or
// else the first one some other settlement took.
[[noreturn]] void RecusarMarcasBaixa(const QString& tabela, const ListaMarcasBaixa& l) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from %1 where cod = any($1::integer[])").arg(tabela), {VetorPg(l.codigos)});
  QSet<int> existentes;
  for (int i = 0; i < r.Linhas(); ++i) existentes.insert(InteiroEm(r, i, 0));
  for (int c : l.codigos)
    if (!existentes.contains(c)) RecusarMarcaBaixa(l.vendaDe.value(c), false);
  RecusarMarcaBaixa(l.vendaDe.value(l.codigos.first()), true);
}

// Marks only rows still pending: a row another settlement took since the
// list was made stops the settlement.
void MarcarTabelaBaixa(const QString& tabela, const ListaMarcasBaixa& l, int comissao) {
  if (l.codigos.isEmpty()) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("update %1 set codcom = $1 where cod = any($2::integer[]) and coalesce(codcom, 0) < 1").arg(tabela),
      {comissao, VetorPg(l.codigos)});
  if (r.Afetadas() != l.codigos.size()) RecusarMarcasBaixa(tabela, l);
}

// Instalments: the sale's seller marks the instalment, an auxiliary seller
// gets a row of his own; a share settled by either commission form is
// taken.  The instalments' row locks order the settlements of their shares.
void MarcarParcelasBaixa(const MarcasVendedorBaixa& m, int vendedor, int comissao) {
  const QString livre = QStringLiteral(
      "not exists (select 1 from comparrec c where c.codparrec = %1 and c.codven = $3 and c.codcom >= 1)");
  if (!m.parcelas.codigos.isEmpty()) {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("update parrec set codcom = $1 where cod = any($2::integer[]) and coalesce(codcom, 0) < 1 and ") +
            livre.arg(QStringLiteral("parrec.cod")),
        {comissao, VetorPg(m.parcelas.codigos), vendedor});
    if (r.Afetadas() != m.parcelas.codigos.size()) RecusarMarcasBaixa(QStringLiteral("parrec"), m.parcelas);
  }
  const ListaMarcasBaixa& aux = m.parcelasAuxiliares;
  if (aux.codigos.isEmpty()) return;
  const QString codigos = VetorPg(aux.codigos);
  const ResultadoPg travadas =
      ExecutarMeu(QStringLiteral("select cod from parrec where cod = any($1::integer[]) order by cod for update"), {codigos});
  if (travadas.Linhas() != QSet<int>(aux.codigos.begin(), aux.codigos.end()).size())
    RecusarMarcasBaixa(QStringLiteral("parrec"), aux);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into comvenparrec (codven, codparrec, codcom) select $3, p, $1 from unnest($2::integer[]) p "
                     "where ") +
          livre.arg(QStringLiteral("p")) +
          QStringLiteral(" and not exists (select 1 from comvenparrec c where c.codparrec = p and c.codven = $3 "
                         "and c.codcom >= 1)"),
      {comissao, codigos, vendedor});
  if (r.Afetadas() != aux.codigos.size()) RecusarMarcaBaixa(aux.vendaDe.value(aux.codigos.first()), true);
}

// "v2.1" on receipts: one link per instalment for the seller, whichever
// his part in the sale.  A share another settlement took meanwhile, by
// either form, undoes everything.
void LigarParcelasBaixa(const MarcasVendedorBaixa& m, int vendedor, int comissao) {
  ListaMarcasBaixa todas = m.parcelas;
  for (int c : m.parcelasAuxiliares.codigos) {
    todas.codigos << c;
    todas.vendaDe.insert(c, m.parcelasAuxiliares.vendaDe.value(c));
  }
  if (todas.codigos.isEmpty()) return;
  const QList<int> distintas(QSet<int>(todas.codigos.begin(), todas.codigos.end()).values());
  const QString codigos = VetorPg(distintas);
  const ResultadoPg travadas =
      ExecutarMeu(QStringLiteral("select cod from parrec where cod = any($1::integer[]) order by cod for update"), {codigos});
  if (travadas.Linhas() != distintas.size()) RecusarMarcasBaixa(QStringLiteral("parrec"), todas);
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into comparrec (codven, codparrec, codcom) select $3, p, $1 from unnest($2::integer[]) p "
                     "where not exists (select 1 from comparrec c where c.codparrec = p and c.codven = $3 and c.codcom >= 1) "
                     "and not exists (select 1 from comvenparrec c where c.codparrec = p and c.codven = $3 and c.codcom >= 1) "
                     "and not exists (select 1 from parrec join receber on receber.cod = parrec.codrec "
                     "join pedsai on pedsai.cod = receber.codped where parrec.cod = p and parrec.codcom >= 1 "
                     "and pedsai.codven = $3)"),
      {comissao, codigos, vendedor});
  if (r.Afetadas() != distintas.size()) RecusarMarcaBaixa(todas.vendaDe.value(todas.codigos.first()), true);
}

QMap<int, MarcasVendedorBaixa> MarcasPorVendedor(const QList<LinhaComissao>& linhas, bool porParcela) {
  QMap<int, MarcasVendedorBaixa> marcas;
  for (const LinhaComissao& l : linhas) {
    MarcasVendedorBaixa& m = marcas[l.CodVen.toInt()];
    const int codigo = porParcela ? l.CodParRec : l.CodVenVen ? l.CodVenVen : l.CodPedSai;
    ListaMarcasBaixa& lista =
        porParcela ? (l.CodVenVen ? m.parcelasAuxiliares : m.parcelas) : (l.CodVenVen ? m.auxiliares : m.vendas);
    lista.codigos << codigo;
    lista.vendaDe.insert(codigo, l.CodPedSai);
  }
  return marcas;
}

void GravarBaixa(const PedidoBaixaComissao& p, QMap<int, SomaVendedorBaixa>& somas, ResultadoBaixaComissao& r) {
  for (auto s = somas.begin(); s != somas.end(); ++s) {
    if (s->pendente <= Decimal()) continue;
    s->comissao = ComissaoBaixa(p, s.key(), s->pendente);
    r.comissoes << s->comissao;
    if (!p.opcoes.NaoGerPag) r.ultimoPagar = PagarBaixa(p, s.key(), *s);
  }
  // Rows of a seller who got no commission keep no mark.
  const QMap<int, MarcasVendedorBaixa> marcas = MarcasPorVendedor(p.linhas, p.opcoes.BasRec);
  for (auto m = marcas.cbegin(); m != marcas.cend(); ++m) {
    const int comissao = somas.value(m.key()).comissao;
    if (!comissao) continue;
    if (p.opcoes.BasRec) {
      if (p.politica == PoliticaComissao::Vendedor3)
        LigarParcelasBaixa(*m, m.key(), comissao);
      else
        MarcarParcelasBaixa(*m, m.key(), comissao);
      continue;
    }
    MarcarTabelaBaixa(QStringLiteral("pedsai"), m->vendas, comissao);
    MarcarTabelaBaixa(QStringLiteral("venven"), m->auxiliares, comissao);
  }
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
