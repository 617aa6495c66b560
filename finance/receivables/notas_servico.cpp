#include "finance/receivables/notas_servico.h"

#include <QString>
#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/filtros.h"
#include "invoicing/form/numeracao_nota.h"

namespace {

// The fixed service of these invoices: product "4" with barcode "03.1".
const QString kCodBarServicoNota = QStringLiteral("03.1");
const QString kCfopServicoNota = QStringLiteral("5101");

// The service code of the fixed product; empty without one.
QString CodigoServicoNota() {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(codser, '') from mercador where codbar = $1 "
                                                   "order by cod limit 1"),
                                    {kCodBarServicoNota});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

// The header, billed to the customer with its city; returns its key c.
int InserirCabecalhoNotaServico(int numero, const ParcelaNotaServico& p, const QString& cnpj) {
  const QString valor = p.vlrPag.TextoSimples();
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral(
          "insert into notfis (cod, ser, mod, clifor, codcli, razsoc, cgc, insest, rua, bai, cep, fon, cid, uf, "
          "codpai, pai, natope, cfop, ent, datemi, sitfre, imp, can, proter, cgcemi, valbru, valliq) "
          "select $1, '004', '01', 'C', $2, cli.raz, cli.cgc, cli.ins, cli.rua, cli.bai, cli.cep, cli.fon, ci.cid, ci.uf, "
          "1058, 'BRASIL', 'VENDA DENTRO DO ESTADO', $3, 0, $4::date, 0, 0, 0, 'P', $5, $6::numeric, $6::numeric "
          "from (select $2::integer as codcli) as parcela "
          "left join cliente cli on cli.cod = parcela.codcli left join cidade ci on ci.cod = cli.codcid "
          "returning c"),
      {numero, p.codCli, kCfopServicoNota, Relogio::Hoje(), cnpj, valor});
  return InteiroEm(r, 0, 0);
}

int InserirItemNotaServico(int numero, int c, const QString& codSer, const ParcelaNotaServico& p) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into itenotfi (codnotfis, cnotfis, codmer, codbar, codser, mer, uni, qua, valven, cfo) "
                     "values ($1, $2, 4, $3, nullif($4, ''), 'Assistência Software', 'HR', 1, $5::numeric, $6) "
                     "returning cod"),
      {numero, c, kCodBarServicoNota, codSer, p.vlrPag.TextoSimples(), kCfopServicoNota});
  return InteiroEm(r, 0, 0);
}

void InserirImpostoNotaServico(int item, const Decimal& base) {
  const Decimal aliquota(2);
  const Decimal imposto = base * aliquota / Decimal(100);
  ExecutarMeu(QStringLiteral("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                             "values ($1, 4, $2::numeric, '100', $3::numeric, $4::numeric, 101)"),
              {item, base.TextoSimples(), aliquota.TextoSimples(), imposto.TextoSimples()});
}

}  // namespace

std::vector<int> GerarNotasServico(const std::vector<ParcelaNotaServico>& parcelas) {
  std::vector<int> numeros;
  if (parcelas.empty()) return numeros;
  SequenciaNota sequencia;
  sequencia.modelo = QStringLiteral("01");
  sequencia.serie = QStringLiteral("004");
  sequencia.cnpj = SomenteNumeros(Pg.NFeCnpj);   // read when the company was chosen
  const QString codSer = CodigoServicoNota();
  TransacaoGuarda transacao;
  for (const ParcelaNotaServico& p : parcelas) {
    const int numero = NumerarNota(sequencia);
    const int c = InserirCabecalhoNotaServico(numero, p, sequencia.cnpj);
    const int item = InserirItemNotaServico(numero, c, codSer, p);
    InserirImpostoNotaServico(item, p.vlrPag);
    numeros.push_back(numero);
  }
  transacao.Confirmar();
  return numeros;
}

std::vector<ParcelaNotaServico> ParcelasSelecionadasNotaServico(TDataSet& lista) {
  std::vector<ParcelaNotaServico> r;
  const int n = lista.RecordCount();
  TField* sel = lista.FieldByName(QStringLiteral("Sel"));
  TField* codCli = lista.FieldByName(QStringLiteral("CodCli"));
  TField* vlrPag = lista.FieldByName(QStringLiteral("VlrPag"));
  for (int i = 1; i <= n; ++i) {
    if (!lista.ValorNaLinha(i, sel).toBool()) continue;
    ParcelaNotaServico p;
    p.codCli = lista.ValorNaLinha(i, codCli).toInt();
    p.vlrPag = Decimal::DeDouble(lista.ValorNaLinha(i, vlrPag).toDouble());
    r.push_back(p);
  }
  return r;
}
