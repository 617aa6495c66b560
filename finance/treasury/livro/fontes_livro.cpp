#include "finance/treasury/livro/fontes_livro.h"

#include <map>

#include "business/sql_meu.h"
#include "foundation/db/vetor_pg.h"
#include "foundation/geral/banco.h"
#include "foundation/sessao/sessao.h"

namespace {

QDate DataFonteLivro(const ResultadoPg& r, int linha, int coluna) {
  return QDate::fromString(TextoEm(r, linha, coluna), Qt::ISODate);
}

// The sale of a receivable: the one whose receipt link is the
// receivable's; a zero link has none.
const char* const kVendaLivro =
    "left join lateral (select s.cod, s.dat, s.nummes, s.valliq from pedsai s where s.codpedsairec = receber.codpedsairec "
    "and coalesce(receber.codpedsairec, 0) <> 0 order by s.cod limit 1) venda on true ";
const char* const kColunasVendaLivro =
    "coalesce(venda.cod, 0), to_char(venda.dat, 'YYYY-MM-DD'), coalesce(rtrim(venda.nummes), ''), coalesce(venda.valliq, 0) ";

// The money rows of the instalments paid on the day kept in this account
// or in none; "/*s*/" keeps the ones in no account to the company's.
const char* const kSqlCheVisLivro =
    "select chrec.cod, coalesce(chrec.codban, 0), to_char(chrec.datpre, 'YYYY-MM-DD'), coalesce(chrec.vlr, 0), "
    "coalesce(rtrim(receber.obs), ''), coalesce(rtrim(chrec.ch), ''), coalesce(rtrim(cliente.fan), ''), "
    "coalesce(chxrec.codparrec, 0), %1"
    "from chrec left join chxrec on chxrec.codchrec = chrec.cod "
    "left join parrec on parrec.cod = chxrec.codparrec left join receber on receber.cod = parrec.codrec "
    "left join cliente on cliente.cod = receber.codcli "
    "left join chdevrec on chdevrec.codparrec = parrec.cod %2"
    "where parrec.datpag = $1 and (chrec.codcc = $2 or (chrec.codcc is null /*s*/)) /*w*/ /*o*/";

QString SqlCheVisLivro(const FiltroLivroCaixa& f) {
  QString sql = QString::fromLatin1(kSqlCheVisLivro).arg(QLatin1String(kColunasVendaLivro), QLatin1String(kVendaLivro));
  sql.replace(QStringLiteral("/*s*/"), f.empresa > 0 ? QStringLiteral(" and receber.codcat = $3") : QString());
  sql.replace(QStringLiteral("/*w*/"), f.semDevolvidos ? QStringLiteral("and (chdevrec.codparrec is null)") : QString());
  QString ordem = f.ordem.join(u' ');
  if (f.somarCliente) ordem = QStringLiteral("order by chrec.emi, chrec.cod");
  else if (ordem.isEmpty()) ordem = QStringLiteral("order by chrec.cod");
  return sql.replace(QStringLiteral("/*o*/"), ordem);
}

// The contract of the receivable (alias receber) with its property, and
// the user who received the instalment (alias parcela).  The contract and
// property tables exist only where a real-estate module is on: elsewhere
// the columns are constants and nothing is joined.
QString JuncaoContratoLivro(const char* receber, const char* parcela, bool imobiliario) {
  if (!imobiliario) return {};
  return QStringLiteral("left join contrato ct on ct.cod = %1.codmov left join imovel im on im.cod = ct.codimo "
                        "left join usuario us on us.cod = %2.codusu ")
      .arg(QLatin1String(receber), QLatin1String(parcela));
}
QString ColunasContratoLivro(const char* receber, bool imobiliario) {
  if (!imobiliario) return QStringLiteral("0, 0, '', 0, '', '' ");
  return QStringLiteral("(ct.cod is not null)::int, coalesce(ct.cod, 0), coalesce(rtrim(im.desimo), ''), (us.cod is not null)::int, "
                        "coalesce(rtrim(us.usu), ''), coalesce(rtrim(%1.obs), '') ")
      .arg(QLatin1String(receber));
}
ContratoLivro ContratoDaLinhaLivro(const ResultadoPg& r, int i, int c) {
  return {InteiroEm(r, i, c) == 1, InteiroEm(r, i, c + 1), TextoEm(r, i, c + 2), InteiroEm(r, i, c + 3) == 1, TextoEm(r, i, c + 4),
          TextoEm(r, i, c + 5)};
}
// The instalment parrec of the receivable receber with its contract.
QString ColunasParcelaImovelLivro(bool imobiliario) {
  return QStringLiteral("coalesce(rtrim(parrec.numpar), ''), to_char(parrec.datven, 'YYYY-MM-DD'), to_char(parrec.datpag, 'YYYY-MM-DD'), "
                        "coalesce(parrec.vlrpag, 0) + coalesce(parrec.vlrdif, 0), ") +
         ColunasContratoLivro("receber", imobiliario);
}
ParcelaImovelLivro ParcelaDaLinhaLivro(const ResultadoPg& r, int i, int c) {
  return {TextoEm(r, i, c), DataFonteLivro(r, i, c + 1), DataFonteLivro(r, i, c + 2), DecimalEm(r, i, c + 3),
          ContratoDaLinhaLivro(r, i, c + 4)};
}

VendaLivro VendaDaLinhaLivro(const ResultadoPg& r, int i, int coluna) {
  const int cod = InteiroEm(r, i, coluna);
  return {cod > 0, cod, DataFonteLivro(r, i, coluna + 1), TextoEm(r, i, coluna + 2), DecimalEm(r, i, coluna + 3)};
}

std::vector<DinheiroImpressoLivro> DinheiroDoDiaLivro(const FiltroLivroCaixa& f) {
  QVariantList valores{f.data, f.conta};
  if (f.empresa > 0) valores << f.empresa;
  const ResultadoPg r = ExecutarMeu(SqlCheVisLivro(f), valores);
  std::vector<DinheiroImpressoLivro> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    DinheiroImpressoLivro d;
    d.dinheiro = {InteiroEm(r, i, 0), InteiroEm(r, i, 1), DataFonteLivro(r, i, 2), DecimalEm(r, i, 3), TextoEm(r, i, 4)};
    d.ch = TextoEm(r, i, 5);
    d.nome = TextoEm(r, i, 6);
    d.codParRec = InteiroEm(r, i, 7);
    d.venda = VendaDaLinhaLivro(r, i, 8);
    linhas.push_back(d);
  }
  return linhas;
}

// Instalments of receivables (receber) or payables (pagar) paid on the day;
// onde narrows them by payment form and, through $2, by the account.
std::vector<MovimentoLivro> MovimentosLivro(const FiltroLivroCaixa& f, bool receber, const QString& onde, bool porConta = true) {
  const QString parcela = receber ? QStringLiteral("parrec") : QStringLiteral("parpag");
  const QString sql =
      receber ? QStringLiteral("select coalesce(rtrim(cliente.fan), ''), coalesce(parrec.vlrpag, 0) + coalesce(parrec.vlrdif, 0), "
                               "'', ") + QLatin1String(kColunasVendaLivro) + u',' + ColunasParcelaImovelLivro(f.imobiliario) +
                    QStringLiteral("from parrec left join receber on receber.cod = parrec.codrec "
                                   "left join cliente on cliente.cod = receber.codcli "
                                   "left join lancc on lancc.cod = parrec.codlancc ") + QLatin1String(kVendaLivro) +
                    JuncaoContratoLivro("receber", "parrec", f.imobiliario)
              : QStringLiteral("select coalesce(rtrim(forneced.fan), ''), coalesce(parpag.vlrpag, 0) + coalesce(parpag.vlrdif, 0), "
                               "coalesce(nullif(trim(parpag.obs), ''), trim(pagar.obs), ''), 0, null, '', 0, "
                               "'', null, null, 0, 0, 0, '', 0, '', '' "
                               "from parpag left join pagar on pagar.cod = parpag.codpag "
                               "left join forneced on forneced.cod = pagar.codfor "
                               "left join lancc on lancc.cod = parpag.codlancc ");
  const QString ordem = f.somarCliente && receber ? QStringLiteral(" order by cliente.fan, parrec.cod")
                                                  : QStringLiteral(" order by ") + parcela + QStringLiteral(".cod");
  const ResultadoPg r = ExecutarMeu(sql + QStringLiteral("where ") + parcela + QStringLiteral(".datpag = $1 and ") + onde + ordem,
                                    porConta ? QVariantList{f.data, f.conta} : QVariantList{f.data});
  std::vector<MovimentoLivro> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    MovimentoLivro m{TextoEm(r, i, 0), DecimalEm(r, i, 1), TextoEm(r, i, 2), VendaDaLinhaLivro(r, i, 3), ParcelaDaLinhaLivro(r, i, 7)};
    linhas.push_back(m);
  }
  return linhas;
}

// The entries of types 4 and up (the lower ones are the cheques, payables
// and receivables listed above); a change entry knows its receipt.
std::vector<LancamentoImpressoLivro> LancamentosDoDiaLivro(const FiltroLivroCaixa& f) {
  // A receivable instalment settled by the entry names its contract.
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(lancc.codtipcc, 0), coalesce(lancc.vlr, 0), "
                     "(exists (select 1 from troparrec t where t.codlancc = lancc.cod))::int, "
                     "coalesce(rtrim(tipcc.tipcc), ''), coalesce(rtrim(lancc.doc), ''), (pr.cod is not null)::int, ") +
          ColunasContratoLivro("receber", f.imobiliario) +
          QStringLiteral("from lancc left join tipcc on tipcc.cod = lancc.codtipcc "
                         "left join lateral (select p.cod, p.codrec, p.codusu from parrec p where p.codlancc = lancc.cod "
                         "order by p.cod limit 1) pr on true left join receber on receber.cod = pr.codrec ") +
          JuncaoContratoLivro("receber", "pr", f.imobiliario) +
          QStringLiteral("where lancc.codcc = $1 and lancc.datlan = $2 and lancc.codtipcc >= 4 order by lancc.cod"),
      {f.conta, f.data});
  std::vector<LancamentoImpressoLivro> linhas;
  for (int i = 0; i < r.Linhas(); ++i) {
    LancamentoImpressoLivro l{{InteiroEm(r, i, 0), DecimalEm(r, i, 1), InteiroEm(r, i, 2) == 1}, TextoEm(r, i, 3), TextoEm(r, i, 4), {}};
    if (InteiroEm(r, i, 5) == 1) l.contrato = ContratoDaLinhaLivro(r, i, 6);
    linhas.push_back(l);
  }
  return linhas;
}

// Each sale with its first receivable's instalments in stored order and
// the good-for dates of the cheques that paid each one.
const char* const kSqlVendasLivro =
    "select v.cod, to_char(v.dat, 'YYYY-MM-DD'), coalesce(v.valliq, 0), coalesce(rtrim(v.nummes), ''), "
    "coalesce(r.cod, 0), coalesce(p.cod, 0), coalesce(p.pag, 0), to_char(p.datpag, 'YYYY-MM-DD'), "
    "(select string_agg(to_char(c.datpre, 'YYYY-MM-DD'), ',' order by c.datpre) from chxrec x "
    " join chrec c on c.cod = x.codchrec where x.codparrec = p.cod) "
    "from pedsai v left join lateral (select cod from receber where codped = v.cod order by cod limit 1) r on true "
    "left join parrec p on p.codrec = r.cod "
    "where v.dat = $1 and ($2::int = 0 or v.codcat = $2) order by v.cod, p.cod";

// The instalments each money row of the day paid, and the change entries
// of the instalments the rows belong to.
void LerParcelasImovelLivro(LeituraLivroCaixa& l) {
  QList<int> cheques, parcelas;
  for (const DinheiroImpressoLivro& d : l.dinheiro) {
    cheques << d.dinheiro.codChRec;
    parcelas << d.codParRec;
  }
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select x.codchrec, ") + ColunasParcelaImovelLivro(true) +
                                        QStringLiteral("from chxrec x left join parrec on parrec.cod = x.codparrec "
                                                       "left join receber on receber.cod = parrec.codrec ") +
                                        JuncaoContratoLivro("receber", "parrec", true) +
                                        QStringLiteral("where x.codchrec = any($1::integer[]) order by x.codchrec, x.cod"),
                                    {VetorPg(cheques)});
  for (int i = 0; i < r.Linhas(); ++i) l.parcelasDoCheque[InteiroEm(r, i, 0)].push_back(ParcelaDaLinhaLivro(r, i, 1));
  const ResultadoPg t = ExecutarMeu(QStringLiteral("select t.codparrec, coalesce(l.vlr, 0) from troparrec t join lancc l on l.cod = t.codlancc "
                                                   "where t.codparrec = any($1::integer[]) order by t.codparrec, t.cod"),
                                    {VetorPg(parcelas)});
  for (int i = 0; i < t.Linhas(); ++i) l.trocosDaParcela[InteiroEm(t, i, 0)].push_back(DecimalEm(t, i, 1));
}

// The account's cheques returned on the day, each followed by the money
// rows issued that day for the last instalment returned with it.
std::vector<TrocaChequeLivro> LerTrocasLivro(const FiltroLivroCaixa& f) {
  const char* const colunas =
      "c.cod, coalesce(c.codban, 0), coalesce(rtrim(b.ban), ''), coalesce(rtrim(c.age), ''), coalesce(rtrim(c.numcon), ''), "
      "coalesce(rtrim(c.ch), ''), coalesce(c.vlr, 0), to_char(c.datpre, 'YYYY-MM-DD') ";
  auto linha = [](const ResultadoPg& r, int i, bool devolvido) {
    return TrocaChequeLivro{devolvido,       InteiroEm(r, i, 0), InteiroEm(r, i, 1), TextoEm(r, i, 2), TextoEm(r, i, 3),
                            TextoEm(r, i, 4), TextoEm(r, i, 5),   DecimalEm(r, i, 6), DataFonteLivro(r, i, 7)};
  };
  const ResultadoPg dev = ExecutarMeu(
      QStringLiteral("select ") + QLatin1String(colunas) +
          QStringLiteral(", (select max(d.codparrec) from chdevrec d where d.codchrec = c.cod and d.datdev = $2) "
                         "from chrec c left join banco b on b.cod = c.codban where c.codcc = $1 "
                         "and exists (select 1 from chdevrec d where d.codchrec = c.cod and d.datdev = $2) order by c.cod"),
      {f.conta, f.data});
  QList<int> parcelas;
  for (int i = 0; i < dev.Linhas(); ++i) parcelas << InteiroEm(dev, i, 8);
  const ResultadoPg rec = ExecutarMeu(QStringLiteral("select ") + QLatin1String(colunas) +
                                          QStringLiteral(", x.codparrec from chxrec x join chrec c on c.cod = x.codchrec "
                                                         "left join banco b on b.cod = c.codban "
                                                         "where c.datemi = $1 and x.codparrec = any($2::integer[]) order by x.cod"),
                                      {f.data, VetorPg(parcelas)});
  std::vector<TrocaChequeLivro> trocas;
  for (int i = 0; i < dev.Linhas(); ++i) {
    trocas.push_back(linha(dev, i, true));
    for (int j = 0; j < rec.Linhas(); ++j)
      if (InteiroEm(rec, j, 8) == InteiroEm(dev, i, 8)) trocas.push_back(linha(rec, j, false));
  }
  return trocas;
}

}  // namespace

DiaLivroCaixa LeituraLivroCaixa::Dia() const {
  DiaLivroCaixa dia;
  for (const DinheiroImpressoLivro& d : dinheiro) dia.dinheiro.push_back(d.dinheiro);
  for (const MovimentoLivro& m : recebidosConta) dia.recebidosConta.push_back(m.valor);
  for (const MovimentoLivro& m : pagosConta) dia.pagosConta.push_back(m.valor);
  for (const LancamentoImpressoLivro& l : lancamentos) dia.lancamentos.push_back(l.lancamento);
  dia.saldoAnterior = saldoAnterior;
  return dia;
}

std::vector<VendaDiaLivro> LerVendasLivro(const QDate& data, int empresa) {
  const ResultadoPg r = ExecutarMeu(QString::fromLatin1(kSqlVendasLivro), {data, empresa});
  std::vector<VendaDiaLivro> vendas;
  std::map<int, std::vector<ParcelaVendaLivro>> parcelas;
  std::map<int, bool> comReceber;
  std::map<int, QDate> datas;
  for (int i = 0; i < r.Linhas(); ++i) {
    const int cod = InteiroEm(r, i, 0);
    if (vendas.empty() || vendas.back().cod != cod) {
      vendas.push_back({cod, DecimalEm(r, i, 2), TextoEm(r, i, 3)});
      datas[cod] = DataFonteLivro(r, i, 1);
      comReceber[cod] = InteiroEm(r, i, 4) > 0;
    }
    if (InteiroEm(r, i, 5) == 0) continue;
    ParcelaVendaLivro p{InteiroEm(r, i, 6) == 1, DataFonteLivro(r, i, 7), {}};
    for (const QString& d : TextoEm(r, i, 8).split(u',', Qt::SkipEmptyParts)) p.chequesBomPara.push_back(QDate::fromString(d, Qt::ISODate));
    parcelas[cod].push_back(p);
  }
  for (VendaDiaLivro& v : vendas) v.classe = ClassificarVendaLivro(datas[v.cod], comReceber[v.cod], parcelas[v.cod]);
  return vendas;
}

LeituraLivroCaixa LerLivroCaixa(const FiltroLivroCaixa& f) {
  LeituraLivroCaixa l;
  l.dinheiro = DinheiroDoDiaLivro(f);
  l.recebidosConta = MovimentosLivro(f, true, QStringLiteral("parrec.codforpag = 3 and lancc.codcc = $2"));
  // Cheques of the company drawn on this account, then customers' cheques
  // passed on from any account.
  l.pagosCheque = MovimentosLivro(f, false,
                                  QStringLiteral("parpag.codforpag = 1 and exists (select 1 from chxpag x "
                                                 "where x.codparpag = parpag.cod and x.codcc = $2)"));
  for (MovimentoLivro& m : MovimentosLivro(f, false, QStringLiteral("parpag.codforpag = 4"), false))
    l.pagosCheque.push_back(m);
  l.pagosConta = MovimentosLivro(f, false, QStringLiteral("parpag.codforpag = 3 and lancc.codcc = $2"));
  l.lancamentos = LancamentosDoDiaLivro(f);
  if (f.imobiliario) {
    LerParcelasImovelLivro(l);
    l.trocas = LerTrocasLivro(f);
  }
  if (f.vendas) {
    l.vendas = LerVendasLivro(f.data, f.empresa);
    if (l.vendas.empty() && f.empresa > 0 && CategoriaAtual == 0) {
      l.vendasSemEmpresa = true;
      l.vendas = LerVendasLivro(f.data, 0);
    }
  }
  l.saldoAnterior = DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(vlr), 0) from lancc where codcc = $1 and datlan < $2"),
                                          {f.conta, f.data}),
                              0, 0);
  if (f.chequesNaoConciliados)
    l.naoConciliados = DecimalEm(ExecutarMeu(QStringLiteral("select coalesce(sum(vlr), 0) from chrec where con = 0")), 0, 0);
  return l;
}

void CorrigirContaChequesLivro() {
  if (LerTabelaConfig(QStringLiteral("CodCatPad"), QStringLiteral("0"), 3).toInt() <= 0) return;
  const int caixa = LerTabelaConfig(QStringLiteral("CodCaiPad"), QStringLiteral("0"), 3).toInt();
  if (caixa <= 0) return;
  ExecutarMeu(QStringLiteral("update chrec set codcc = $1 where codcc is null"), {caixa});
}
