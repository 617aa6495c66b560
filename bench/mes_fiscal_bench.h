#pragma once
// A month of a company's notes for the fiscal files' benchmarks, January
// 2017: by default 10,000 invoices with 100,000 items (ICMS, IPI, PIS and
// COFINS rows), 2,000 products, 1,000 parties and 300 CT-e, half the
// invoices bought from suppliers.  The registers are made once; the notes
// can be made again at another size on the same registers.
#include <QDate>

#include "foundation/db/conexao.h"
#include "foundation/sessao/sessao.h"

namespace mes_fiscal_bench {

inline constexpr int Notas = 10000, ItensPorNota = 10, Produtos = 2000, Participantes = 1000, Ctes = 300;
inline const QDate kInicio(2017, 1, 1), kFim(2017, 1, 31);

inline void Executar(const char* sql) { Conexao->ExecSQL(QString::fromUtf8(sql)); }

// The city, units, CFOPs, sections, products with their stock, and the
// month's transfers of production.
inline void MontarCadastros() {
  Executar("insert into cidade (cid, uf, codibg, codpai) values ('Curitiba', 'PR', 4106902, 1058)");
  Executar("insert into unimed (unimed, des) values ('UN', 'Unidade'), ('KG', 'Quilograma'), ('SV', 'Serviço')");
  Executar("insert into cfo (cfo, desnotfis) values ('5102', 'Venda'), ('1102', 'Compra'), "
           "('2102', 'Compra de outro estado'), ('1352', 'Frete')");
  Executar("insert into secmer (cod, secmer, tip) select g, 'Seção ' || g, g % 3 from generate_series(0, 9) g");
  Conexao->ExecSQL("insert into mercador (cod, codbar, mer, codsecmer, ativo) "
                   "select g, 'R' || g, 'Produto ' || g, g % 10, 1 from generate_series(1, $1::int) g",
                   {Produtos});
  Conexao->ExecSQL("insert into iteest (codest, codmer, estest, estatu) select 1, g, 500, 500 "
                   "from generate_series(1, $1::int) g where g % 9 <> 0",
                   {Produtos});
  Executar("insert into opepro (cod, opepro, tip) values (1, 'Montagem', 0)");
  Executar("insert into transfer (cod, dat, codetades) select g, date '2017-01-01' + (g % 31), 1 "
           "from generate_series(1, 200) g");
  Conexao->ExecSQL("insert into itetra (codtra, codmer, qua, val) select 1 + g % 200, 1 + g % $1::int, 3, 1 "
                   "from generate_series(1, 2000) g",
                   {Produtos});
}

// The month's notes, notas invoices and the CT-e, replacing any made
// before.  Even invoices are the company's sales, odd ones purchases from
// suppliers; each party has a code of its own.
inline void MontarNotas(int notas) {
  Executar("delete from impnf");
  Executar("delete from itenotfi");
  Executar("delete from notfis");
  Conexao->ExecSQL(
      "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai,"
      " datemi, valbru, valdes, sitnfe) "
      "select g, g, case when g % 2 = 0 then 'P' else 'T' end, '55', '1', g % 2, g % $2::int,"
      " 'Parte ' || (g % $2::int), lpad((g % $2::int)::text, 14, '0'), '9012345601', 'Rua', 'Centro',"
      " 'Curitiba', 'PR', 1058,"
      " date '2017-01-01' + (g % 31), 100, 0, 0 from generate_series(1, $1::int) g",
      {notas, Participantes});
  Conexao->ExecSQL(
      "insert into notfis (c, cod, proter, mod, ser, ent, codcli, razsoc, cgc, insest, rua, bai, cid, uf, codpai,"
      " datemi, datsai, valbru, valdes, sitnfe) "
      "select $1::int + g, g, 'T', '57', '1', 1, 5000 + g % 20, 'Transportadora ' || (g % 20),"
      " '66.777.888/0001-81', '9012345601', 'Rod.', 'Distrito', 'Curitiba', 'PR', 1058,"
      " date '2017-01-01' + (g % 31), date '2017-01-01' + (g % 31), 150, 0, 0 from generate_series(1, $2::int) g",
      {notas, Ctes});
  Conexao->ExecSQL(
      "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, ncm, cfo, qua, valven, codorimer) "
      "select g, 1 + (g - 1) / $1::int, 1 + (g - 1) / $1::int, 1 + (g * 7919) % $3::int, 'Produto', 'UN',"
      " '7318.15.00', case when ((g - 1) / $1::int) % 2 = 1 then '5102' else '1102' end, 1 + g % 5, 2.5, 0"
      " from generate_series(1, $2::int) g",
      {ItensPorNota, notas * ItensPorNota, Produtos});
  Conexao->ExecSQL(
      "insert into itenotfi (cod, cnotfis, codnotfis, codmer, mer, uni, cfo, qua, valven, codorimer) "
      "select $1::int + g, $2::int + g, g, 1, 'Frete', 'SV', '1352', 1, 150, 0 from generate_series(1, $3::int) g",
      {notas * ItensPorNota, notas, Ctes});
  // ICMS on every item, IPI, PIS and COFINS on the goods.
  Executar("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
           "select cod, 1, qua * valven, '100', 18, qua * valven * 0.18, 0 from itenotfi");
  Executar("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
           "select cod, k, qua * valven, '100', 5, qua * valven * 0.05, 50 from itenotfi, "
           "(values (2), (4), (5)) k(k) where cfo <> '1352'");
}

inline void Analisar() { Executar("analyze"); }

}  // namespace mes_fiscal_bench
