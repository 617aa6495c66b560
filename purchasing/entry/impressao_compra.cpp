#include "purchasing/entry/impressao_compra.h"

#include <QHash>
#include <QTableWidget>
#include <algorithm>

#include "business/linha_etiqueta.h"
#include "business/grade_celulas.h"
#include "business/grade_tamanhos.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "purchasing/entry/formatos_compra.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int kColunasItensCompra = 20;
constexpr int kColTamanhosCompra = 30;

QString NumeroImpressaoCompra(const char* formato, const Decimal& v) {
  return FormatarNumeroCompra(QLatin1String(formato), v);
}

// The last tax shown in item grids that the item has: its rate and value.
void ImpostoImpressaoCompra(QTableWidget* g, int l, int codItem) {
  if (!RegCli.Cadastro[EmpresaAtual].NotaFiscal) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.ali, r.valimp from imppeden r join imposto m on m.cod = r.codimp where r.coditepedent = $1 "
                     "and m.exiped = 1 order by m.cod desc, r.cod desc limit 1"),
      {codItem});
  if (r.Linhas() == 0) return;
  DefinirCelula(g, l, 18, NumeroImpressaoCompra("%5n", DecimalEm(r, 0, 0)));
  DefinirCelula(g, l, 19, NumeroImpressaoCompra("%8n", DecimalEm(r, 0, 1)));
}

QString TitulosTamanhosCompra(const QTableWidget* g) {
  QString s;
  for (int c = kColTamanhosCompra; c < g->columnCount(); ++c) s += Titulo(g, c).trimmed().rightJustified(5);
  return s;
}

QString QuantidadesTamanhosCompra(const QTableWidget* g, int l) {
  QString s;
  for (int c = kColTamanhosCompra; c < g->columnCount(); ++c) {
    const long long q = qRound64(ConverterReal(Celula(g, l, c)));
    s += (q == 0 ? QString() : QString::number(q)).rightJustified(5);
  }
  return s;
}

// "0" keeps the colours apart; any other value merges the colours of a
// reference.
int ColunaCorCompra() {
  const QString agrupar = TIni(QStringLiteral("\\ini\\config.ini"))
                              .ReadString(QStringLiteral("Geral"), QStringLiteral("ImpPedSaiAgrPad"), QStringLiteral("0"));
  return agrupar.trimmed() == QLatin1String("0") ? 16 : 3;
}

void PosicionarProdutoCompra(TDataSet* produtos, const QString& codMer) {
  if (produtos && produtos->Active()) produtos->Locate(QStringLiteral("cod"), codMer.toInt());
}
}  // namespace

Decimal PreencherItensImpressaoCompra(int codPed, QTableWidget* sgIte, bool ordemReferencia, bool ordemNome,
                                      std::vector<Decimal>* valoresInteiros) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select i.cod, i.codped, i.codmer, coalesce(trim(m.codbar), ''), coalesce(trim(m.mer), ''), "
                     "coalesce(to_jsonb(i) ->> 'des', ''), coalesce(trim(m.desfor), ''), coalesce(trim(m.uni), ''), "
                     "coalesce(i.qua, 0), coalesce(i.val, 0), coalesce(trim(m.codtam), ''), coalesce(trim(m.codpad), ''), "
                     "coalesce(trim(p.padmer), ''), coalesce(m.fatconuni, 0), coalesce(trim(m.unicom), ''), i.quacom "
                     "from itepeden i left join mercador m on m.cod = i.codmer left join padmer p on p.cod = m.codpad "
                     "where i.codped = $1 order by i.cod"),
      {codPed});
  sgIte->clear();
  sgIte->setColumnCount(kColunasItensCompra);
  sgIte->setRowCount(r.Linhas());
  Decimal total;
  QHash<QString, Decimal> inteiros;
  for (int l = 0; l < r.Linhas(); ++l) {
    ConversaoItemCompra k;
    k.Qua = DecimalEm(r, l, 8), k.Val = DecimalEm(r, l, 9), k.FatConUni = DecimalEm(r, l, 13);
    if (!TextoEm(r, l, 15).isEmpty()) k.QuaComGravada = DecimalEm(r, l, 15);
    CalcularConversaoCompra(k);
    const bool fornecedor = k.FatConUni > Decimal();
    const QStringList celulas{
        TextoEm(r, l, 0).rightJustified(10, u'0'), TextoEm(r, l, 1), TextoEm(r, l, 2), TextoEm(r, l, 3),
        TextoEm(r, l, 4) + u'\r' + TextoEm(r, l, 5).trimmed() + u'\t' + TextoEm(r, l, 6),
        fornecedor ? TextoEm(r, l, 14) : TextoEm(r, l, 7),
        NumeroImpressaoCompra("%6n", fornecedor ? k.QuaCom.value_or(Decimal()) : k.Qua),
        NumeroImpressaoCompra("%8n", fornecedor ? k.ValUniCom.value_or(Decimal()) : k.Val),
        NumeroImpressaoCompra("%9n", k.ValTot.value_or(Decimal()))};
    for (int c = 0; c < celulas.size(); ++c) DefinirCelula(sgIte, l, c, celulas[c]);
    DefinirCelula(sgIte, l, 15, TextoEm(r, l, 10));
    DefinirCelula(sgIte, l, 16, TextoEm(r, l, 11));
    DefinirCelula(sgIte, l, 17, TextoEm(r, l, 12));
    ImpostoImpressaoCompra(sgIte, l, InteiroEm(r, l, 0));
    total += k.Qua;
    inteiros.insert(celulas[0], fornecedor ? k.ValUniCom.value_or(Decimal()) : k.Val);
  }
  const int coluna = ordemReferencia ? 3 : ordemNome ? 4 : 0;
  sgIte->sortItems(coluna, Qt::AscendingOrder);
  if (valoresInteiros) {
    valoresInteiros->clear();
    for (int l = 0; l < sgIte->rowCount(); ++l) valoresInteiros->push_back(inteiros.value(Celula(sgIte, l, 0)));
  }
  return total;
}

void ValoresFinaisCompra(int codPed, const Decimal& totQua, const QString& prazos, QStringList& quem,
                         QStringList& valor) {
  const ResultadoPg parcelas = ExecutarMeu(
      QStringLiteral("select to_char(dat, 'DD/MM/YYYY'), coalesce(val, 0) from parped where codped = $1 "
                     "and tip in ('C', 'F') order by dat, cod"),
      {codPed});
  for (int k = 0; k < parcelas.Linhas(); ++k) {
    const QString n = QString::number(k + 1).rightJustified(3, u'0');
    quem << QStringLiteral("Ven") + n << QStringLiteral("ValPar") + n;
    valor << TextoEm(parcelas, k, 0) << NumeroImpressaoCompra("%13n", DecimalEm(parcelas, k, 1));
  }
  if (parcelas.Linhas() == 0) {
    quem << QStringLiteral("Ven001");
    valor << QStringLiteral("Pgto à vista");
  }
  const ResultadoPg cab = ExecutarMeu(QStringLiteral("select coalesce(valbru, 0) from pedent where cod = $1"), {codPed});
  const ResultadoPg centro = ExecutarMeu(
      QStringLiteral("select distinct movplaco.codcencus, coalesce(trim(cencus.cencus), '') from movplaco left join cencus "
                     "on cencus.cod = movplaco.codcencus where tipmov = 4 and codmov = $1 and movplaco.codcencus is not null "
                     "order by 1 limit 1"),
      {codPed});
  quem << QStringLiteral("ValBru") << QStringLiteral("TotQua") << QStringLiteral("DesConPag") << QStringLiteral("CenCus");
  valor << NumeroImpressaoCompra("%13n", cab.Linhas() ? DecimalEm(cab, 0, 0) : Decimal())
        << NumeroImpressaoCompra("%13n", totQua) << prazos
        << (centro.Linhas() ? TextoEm(centro, 0, 0) + u'-' + TextoEm(centro, 0, 1) : QStringLiteral("-"));
}

void ImprimirCompra(tRelSof1& motor, const ImpressaoCompra& c) {
  QTableWidget itens, grade;
  std::vector<Decimal> valores;
  const Decimal totQua = PreencherItensImpressaoCompra(c.CodPed, &itens, c.OrdemReferencia, c.OrdemNome, &valores);
  // The totals multiply the whole unit value, as the purchase charges.
  GerarGradeTamanhosValoresInteiros(&itens, valores, {}, &grade, false, 3, ColunaCorCompra(), kColTamanhosCompra, 15,
                                    6, 7, -1, 8, -1);
  if (grade.columnCount() < kColTamanhosCompra) grade.setColumnCount(kColTamanhosCompra);
  // The report start carries the term text: printed by hand, then the
  // engine's automatic bands again.
  motor.NadaAutomatico = true;
  // The sheet's e-mail goes to the supplier, where its register keeps one.
  if (const TField* email = c.Fornecedor ? c.Fornecedor->FindField(QStringLiteral("email")) : nullptr)
    motor.vEma = email->AsString().trimmed();
  motor.ImprimeCabecalho(c.Visualizar, {c.Cabecalho, c.Fornecedor, c.Cidade, c.Produtos}, {}, {});
  motor.ImpArray({QStringLiteral("DesConPag")}, {c.Prazos}, motor.pIniRel);
  motor.NadaAutomatico = false;
  motor.ImpArray({QStringLiteral("Tamanhos")}, {TitulosTamanhosCompra(&grade)}, motor.pCabPag);
  for (int l = 0; l < grade.rowCount(); ++l) {
    const auto g = [&](int coluna) { return Celula(&grade, l, coluna); };
    PosicionarProdutoCompra(c.Produtos, g(2));
    const QString descricao = g(4);
    const QString nome = descricao.section(u'\r', 0, 0);
    const QString resto = descricao.section(u'\r', 1);
    const QString des = resto.section(u'\t', 0, 0), desFor = resto.section(u'\t', 1);
    motor.ImpArray({"codBar", "Mer", "Des", "Uni", "CodPadMer", "PadMer", "CodTam", "QuaVen", "ValVen", "ValTot", "PorCom",
                    "ValCus", "ValTotCus", "PesLiq", "PesBru", "Tamanhos", "DesFor"},
                   {g(3), nome, des, g(5), g(16), g(17), g(15), g(6), g(7), g(8), g(9), g(10), g(11), g(13), g(14),
                    QuantidadesTamanhosCompra(&grade, l), desFor},
                   motor.pNiv1);
    for (const QString& linha : des.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
      motor.ImpArray({QStringLiteral("Des")}, {linha}, motor.pNiv2);
  }
  QStringList quem, valor;
  ValoresFinaisCompra(c.CodPed, totQua, c.Prazos, quem, valor);
  motor.ImpArray(quem, valor, motor.pFinRel);
  motor.finalizar(true);
}

QStringList LinhasEtiquetasCompra(int codPed, int tabelaPrecoPadrao) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select m.cod, i.qua, coalesce(trim(m.codbar), ''), coalesce(trim(m.mer), ''), coalesce(trim(m.uni), ''), "
                     "case when $2 > 0 then (select t.valven from itetabpr t where t.codtabpre = $2 and t.codmer = m.cod) "
                     "else m.valven end, coalesce(m.codsecmer::text, ''), coalesce(trim(s.secmer), ''), "
                     "coalesce(trim(m.codpad), ''), coalesce(trim(p.padmer), ''), coalesce(trim(m.codtam), ''), "
                     "coalesce(trim(a.mar), ''), coalesce(trim(m.desfor), '') "
                     "from itepeden i join mercador m on m.cod = i.codmer left join secmer s on s.cod = m.codsecmer "
                     "left join padmer p on p.cod = m.codpad left join marca a on a.cod = m.codmar "
                     "where i.codped = $1 order by i.cod"),
      {codPed, tabelaPrecoPadrao});
  QStringList linhas;
  for (int l = 0; l < r.Linhas(); ++l) {
    const QString preco = TextoEm(r, l, 5).isEmpty() ? QString() : NumeroImpressaoCompra("%10n", DecimalEm(r, l, 5));
    ValoresLinhaProduto v;
    v.cod = TextoEm(r, l, 0);
    v.quantidade = QString::number(qRound64(DecimalEm(r, l, 1).ParaDouble()));
    v.CodBar = TextoEm(r, l, 2);
    v.Mer = TextoEm(r, l, 3);
    v.Uni = TextoEm(r, l, 4);
    v.ValVen = preco;
    v.CodSecMer = TextoEm(r, l, 6);
    v.SecMer = TextoEm(r, l, 7);
    v.CodPad = TextoEm(r, l, 8);
    v.PadMer = TextoEm(r, l, 9);
    v.CodTam = TextoEm(r, l, 10);
    v.Mar = TextoEm(r, l, 11);
    v.DesFor = TextoEm(r, l, 12);
    linhas << MontarLinhaProduto(v);
  }
  return linhas;
}

void ImprimirVozivCompra(tRelSof1& motor, TDataSet* cabecalho, const QString& numPed) {
  motor.IniciaImpressaoDireta(12, 0);
  motor.ImprimeCabecalho(true, {cabecalho}, {QString()}, {QString()});
  motor.texto.LinhaAtualTexto = 1;
  motor.texto.PaginaTexto = 1;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(trim(mercador.mer), ''), coalesce(itepedsa.quaven, 0), coalesce(itepedsa.valven, 0) "
                     "from itepedsa left join mercador on mercador.cod = itepedsa.codmer "
                     "where coalesce(trim(itepedsa.numlot), '') = $1 order by itepedsa.cod"),
      {numPed.trimmed()});
  int linha = motor.texto.LinhaAtualTexto;
  for (int l = 0; l < r.Linhas(); ++l) {
    ++linha;
    motor.ImprimeTexto(1, linha, QStringLiteral("        KG"));
    motor.ImprimeTexto(23, linha, QStringLiteral("Produto"));
    motor.ImprimeTexto(64, linha, QStringLiteral("   VlrUnit"));
    motor.ImprimeTexto(75, linha, QStringLiteral("  VlrTotal"));
    ++linha;
    const Decimal qua = DecimalEm(r, l, 1), val = DecimalEm(r, l, 2);
    motor.ImprimeTexto(1, linha, NumeroImpressaoCompra("%10n", qua));
    motor.ImprimeTexto(23, linha, TextoEm(r, l, 0));
    motor.ImprimeTexto(64, linha, NumeroImpressaoCompra("%10n", val));
    motor.ImprimeTexto(75, linha, NumeroImpressaoCompra("%10n", qua * val));
  }
  linha += 2;
  motor.ImprimeTexto(23, linha, QStringLiteral("Soma Valores"));
  motor.texto.LinhaAtualTexto = linha;
  motor.finalizar(true);
}

namespace {
// One requisition line of the deboning yield: product, name, quantity and
// the product's cost.
struct LinhaRendimentoCompra {
  int codMer = 0;
  QString mer;
  Decimal qua, val;
};

QList<LinhaRendimentoCompra> LinhasRendimentoCompra(const ResultadoPg& r) {
  QList<LinhaRendimentoCompra> linhas;
  for (int l = 0; l < r.Linhas(); ++l)
    linhas << LinhaRendimentoCompra{InteiroEm(r, l, 0), TextoEm(r, l, 1), DecimalEm(r, l, 2), DecimalEm(r, l, 3)};
  return linhas;
}

// The entry requisitions of the purchase made by the operation ope: the
// cut ("DESTRINCHE") of the bought carcass, a line per product and
// requisition, or its deboning ("DESOSSA") from the product codMerMas, a
// line per deboned product.
QList<LinhaRendimentoCompra> RequisicoesRendimentoCompra(int codPed, const QString& ope, int codMerMas = 0) {
  const bool corte = codMerMas == 0;
  return LinhasRendimentoCompra(ExecutarMeu(
      QStringLiteral("select coalesce(max(itereqma.codmer), 0), coalesce(trim(mercador.mer), ''), "
                     "coalesce(sum(itereqma.qua), 0), coalesce(max(mercador.valcus), 0) from reqmat "
                     "left join itereqma on itereqma.codreqmat = reqmat.cod "
                     "left join mercador on mercador.cod = itereqma.codmer "
                     "where reqmat.codpedent = $1 and trim(reqmat.ope) = $2 and reqmat.entsai = 'E' "
                     "and ($3 = 0 or itereqma.codmermas = $3) group by ") +
          (corte ? QStringLiteral("itereqma.codmer, itereqma.codreqmat, mercador.mer") : QStringLiteral("mercador.mer")) +
          QStringLiteral(" order by min(itereqma.cod)"),
      {codPed, ope, codMerMas}));
}

struct TotaisRendimentoCompra {
  Decimal quaCorte, valCorte, quaDesossa, valDesossa;
};

// One purchase item: its cut line (or its name alone) and its deboned
// products with their share of the cut; answers the next line.
int ImprimirItemRendimentoCompra(tRelSof1& motor, int linha, int codPed, int codMer, const QString& mer,
                                 const QList<LinhaRendimentoCompra>& cortes, TotaisRendimentoCompra& t) {
  ++linha;
  motor.ImprimeTexto(1, linha, QStringLiteral("        KG"));
  motor.ImprimeTexto(25, linha, QStringLiteral("Produto"));
  motor.ImprimeTexto(47, linha, QStringLiteral("   VlrUnit"));
  motor.ImprimeTexto(59, linha, QStringLiteral("  VlrTotal"));
  ++linha;
  Decimal quaCorte;
  const auto corte = std::find_if(cortes.begin(), cortes.end(), [codMer](const auto& c) { return c.codMer == codMer; });
  if (corte != cortes.end()) {
    quaCorte = corte->qua;
    motor.ImprimeTexto(1, linha, NumeroImpressaoCompra("%10n", corte->qua));
    motor.ImprimeTexto(25, linha, corte->mer);
    motor.ImprimeTexto(47, linha, NumeroImpressaoCompra("%10n", corte->val));
    motor.ImprimeTexto(59, linha, NumeroImpressaoCompra("%10n", corte->qua * corte->val));
    motor.ImprimeTexto(95, linha, QStringLiteral("%Qtde"));
    t.quaCorte += corte->qua;
    t.valCorte += corte->qua * corte->val;
  } else {
    motor.ImprimeTexto(25, linha, mer);
  }
  Decimal qua, val;
  for (const LinhaRendimentoCompra& d : RequisicoesRendimentoCompra(codPed, QStringLiteral("DESOSSA"), codMer)) {
    ++linha;
    motor.ImprimeTexto(13, linha, NumeroImpressaoCompra("%10n", d.qua));
    motor.ImprimeTexto(25, linha, d.mer);
    motor.ImprimeTexto(71, linha, NumeroImpressaoCompra("%10n", d.val));
    motor.ImprimeTexto(83, linha, NumeroImpressaoCompra("%10n", d.qua * d.val));
    if (quaCorte > Decimal()) motor.ImprimeTexto(95, linha, NumeroImpressaoCompra("%5n", d.qua / quaCorte * Decimal(100)));
    qua += d.qua;
    val += d.qua * d.val;
  }
  linha += 2;
  motor.ImprimeTexto(13, linha, NumeroImpressaoCompra("%10n", qua));
  motor.ImprimeTexto(83, linha, NumeroImpressaoCompra("%10n", val));
  t.quaDesossa += qua;
  t.valDesossa += val;
  return cortes.isEmpty() ? linha : linha + 4;
}
}  // namespace

void ImprimirVelintoCompra(tRelSof1& motor, TDataSet* cabecalho, int codPed) {
  motor.IniciaImpressaoDireta(8, 0);
  motor.ImprimeCabecalho(true, {cabecalho}, {QString()}, {QString()});
  motor.texto.LinhaAtualTexto = 1;
  motor.texto.PaginaTexto = 1;
  const QList<LinhaRendimentoCompra> cortes = RequisicoesRendimentoCompra(codPed, QStringLiteral("DESTRINCHE"));
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select i.codmer, coalesce(trim(m.mer), '') from itepeden i left join mercador m on m.cod = i.codmer "
                     "where i.codped = $1 order by i.cod"),
      {codPed});
  TotaisRendimentoCompra t;
  int linha = motor.texto.LinhaAtualTexto;
  for (int l = 0; l < itens.Linhas(); ++l)
    linha = ImprimirItemRendimentoCompra(motor, linha, codPed, InteiroEm(itens, l, 0), TextoEm(itens, l, 1), cortes, t);
  linha += 2;
  motor.ImprimeTexto(1, linha, NumeroImpressaoCompra("%10n", t.quaCorte));
  motor.ImprimeTexto(13, linha, NumeroImpressaoCompra("%10n", t.quaDesossa));
  motor.ImprimeTexto(59, linha, NumeroImpressaoCompra("%10n", t.valCorte));
  motor.ImprimeTexto(83, linha, NumeroImpressaoCompra("%10n", t.valDesossa));
  motor.texto.LinhaAtualTexto = linha;
  motor.finalizar(true);
}
