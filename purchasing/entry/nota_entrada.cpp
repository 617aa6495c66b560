#include "purchasing/entry/nota_entrada.h"

#include <QVariant>

#include "business/sql_meu.h"
#include "foundation/db/resultado.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "invoicing/form/estoque_fiscal.h"
#include "invoicing/imports/larguras_tabela.h"
#include "invoicing/imports/passos_xml.h"
#include "business/quadro.h"

namespace {
const QString kNaoGerouNotaEntrada = QStringLiteral("Não gerou nota fiscal.");

// A refusal decided inside the transaction, told after it.
struct RecusaNotaEntrada {
  QString texto;
};

QVariant TextoOuNuloNotaEntrada(const ResultadoPg& r, int linha, int coluna) {
  return r.Nulo(linha, coluna) ? QVariant() : QVariant(TextoEm(r, linha, coluna).trimmed());
}

// The supplier and its city and country, locked: two workstations writing
// the same supplier's invoice take turns.
int CabecalhoNotaEntrada(int codPed, const QString& cfop, Decimal& valDes, Decimal& valImp) {
  const ResultadoPg compra = ExecutarMeu(
      QStringLiteral("select trim(coalesce(numnot, '')), coalesce(codfor, 0), coalesce(valdes, 0), coalesce(valimp, 0), "
                     "chaace from pedent where cod = $1 for update"),
      {codPed});
  if (compra.Linhas() == 0) throw RecusaNotaEntrada{QStringLiteral("Erro nos dados.")};
  bool numerico = false;
  const int numero = TextoEm(compra, 0, 0).toInt(&numerico);
  if (!numerico) throw RecusaNotaEntrada{QStringLiteral("Erro nos dados.")};
  valDes = DecimalEm(compra, 0, 2);
  valImp = DecimalEm(compra, 0, 3);
  const ResultadoPg f = ExecutarMeu(
      QStringLiteral("select f.raz, f.cgc, f.ins, f.rua, f.bai, f.cep, f.fon, c.cid, c.uf, c.codpai, p.pai "
                     "from forneced f left join cidade c on c.cod = f.codcid left join pais p on p.cod = c.codpai "
                     "where f.cod = $1 for update of f"),
      {InteiroEm(compra, 0, 1)});
  if (f.Linhas() == 0)
    throw RecusaNotaEntrada{QStringLiteral("Fornecedor não encontrado na tabela de fornecedores.")};
  if (ExecutarMeu(QStringLiteral("select 1 from notfis where clifor = 'F' and codcli = $1 and cod = $2 and "
                                 "ser = '001' and mod = '55' limit 1"),
                  {InteiroEm(compra, 0, 1), numero})
          .Linhas() > 0)
    throw RecusaNotaEntrada{QStringLiteral("Nota fiscal de entrada já gerada.")};
  const LargurasTabela largura(QStringLiteral("notfis"));
  const auto texto = [&](int coluna, const char* destino) {
    const QVariant v = TextoOuNuloNotaEntrada(f, 0, coluna);
    return v.isNull() ? v : QVariant(largura.Cortar(QLatin1String(destino), v.toString()));
  };
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("insert into notfis (cod, ser, mod, clifor, codcli, natope, ent, cfop, razsoc, cgc, insest, datemi, "
                     "rua, bai, cep, fon, cgcemi, cid, uf, codpai, pai, sitfre, proter, valfre, chaace) values ($1, '001', "
                     "'55', 'F', $2, $3, 1, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, $14, $15, $16, 0, 'T', 0, "
                     "$17) returning c"),
      {numero, InteiroEm(compra, 0, 1), cfop, texto(0, "razsoc"), texto(1, "cgc"), texto(2, "insest"),
       Relogio::Agora().date(), texto(3, "rua"), texto(4, "bai"), texto(5, "cep"), texto(6, "fon"),
       CnpjEmitenteNFeXml(), texto(7, "cid"), texto(8, "uf"), f.Nulo(0, 9) ? QVariant() : QVariant(InteiroEm(f, 0, 9)),
       texto(10, "pai"), TextoOuNuloNotaEntrada(compra, 0, 4)});
  return InteiroEm(r, 0, 0);
}

// The fiscal stock under its own savepoint: its failure is told and the
// invoice goes on.
void EstoqueFiscalNotaEntrada(int codMer, const QString& qua, QStringList& falhas) {
  try {
    TransacaoProcedimento ponto;
    MoverEstoqueFiscal(codMer, qua, false);
    ponto.Confirmar();
  } catch (const std::exception& e) {
    falhas << QStringLiteral("Não pode baixar Estoque.||Mensagem:|") + TextoDaFalha(e);
  }
}

// The items in the order of the form's list, each with its tax rows; the
// totals round each item before summing.
void ItensNotaEntrada(int codPed, int c, const QString& cfop, Decimal& valBru, Decimal& qua, QStringList& falhas) {
  const ResultadoPg itens = ExecutarMeu(
      QStringLiteral("select i.cod, i.codmer, i.qua, i.val, m.codbar, m.mer, m.uni, m.codclafis, m.codorimer, m.ncm, "
                     "round(coalesce(i.qua, 0) * coalesce(i.val, 0), 2), coalesce(i.qua, 0), "
                     "(select cod from notfis where c = $2) from itepeden i left join mercador m on m.cod = i.codmer "
                     "where i.codped = $1 order by i.cod"),
      {codPed, c});
  const LargurasTabela largura(QStringLiteral("itenotfi"));
  for (int l = 0; l < itens.Linhas(); ++l) {
    const auto texto = [&](int coluna, const char* destino) {
      const QVariant v = TextoOuNuloNotaEntrada(itens, l, coluna);
      return v.isNull() ? v : QVariant(largura.Cortar(QLatin1String(destino), v.toString()));
    };
    const ResultadoPg novo = ExecutarMeu(
        QStringLiteral("insert into itenotfi (codnotfis, cnotfis, codmer, codbar, mer, uni, codclafis, codorimer, ncm, "
                       "qua, valven, cfo) values ($1, $2, $3, $4, $5, $6, $7, $8::integer, $9, $10::numeric, "
                       "$11::numeric, left($12, 4)) returning cod"),
        {InteiroEm(itens, l, 12), c, itens.Nulo(l, 1) ? QVariant() : QVariant(InteiroEm(itens, l, 1)), texto(4, "codbar"),
         texto(5, "mer"), texto(6, "uni"), texto(7, "codclafis"), TextoOuNuloNotaEntrada(itens, l, 8),
         texto(9, "ncm"), TextoOuNuloNotaEntrada(itens, l, 2), TextoOuNuloNotaEntrada(itens, l, 3), cfop});
    const int item = InteiroEm(novo, 0, 0);
    if (!itens.Nulo(l, 1)) EstoqueFiscalNotaEntrada(InteiroEm(itens, l, 1), TextoEm(itens, l, 11), falhas);
    ExecutarMeu(QStringLiteral("insert into impnf (coditenotfis, codimp, bascal, porbascal, ali, valimp, codsittri) "
                               "select $1, codimp, bascal, porbascal, ali, valimp, codsittri from imppeden "
                               "where coditepedent = $2 order by cod"),
                {item, InteiroEm(itens, l, 0)});
    valBru += DecimalEm(itens, l, 10);
    qua += DecimalEm(itens, l, 11);
  }
}
}  // namespace

bool ConferirCfopNotaEntrada(const QString& cfop, const QString& operacao) {
  const QString valor = operacao.trimmed().isEmpty() ? cfop.trimmed() : operacao.trimmed();
  const QString titulo = QStringLiteral("Erro ao importar");
  // The CFOP is the invoice's nature of operation: an operation alone
  // would leave the invoice without one.
  if (valor.isEmpty() || cfop.trimmed().isEmpty()) {
    ExibirMensagem(titulo, QStringLiteral("Faltou informar o CFOp"), 1, 1);
    return false;
  }
  bool numero = false;
  const int codigo = valor.toInt(&numero);
  if (ExecutarMeu(QStringLiteral("select 1 from cfo where trim(cfo) = $1"), {valor}).Linhas() > 0 ||
      (numero && ExecutarMeu(QStringLiteral("select 1 from catcfo where cod = $1"), {codigo}).Linhas() > 0))
    return true;
  ExibirMensagem(titulo, QStringLiteral("CFOp não cadastrado ou não encontrado"), 1, 1);
  return false;
}

bool GerarNotaEntrada(int codPed, const QString& cfop) {
  QStringList falhas;
  try {
    TransacaoGuarda transacao;
    Decimal valDes, valImp, valBru, qua;
    const int c = CabecalhoNotaEntrada(codPed, cfop.trimmed(), valDes, valImp);
    ItensNotaEntrada(codPed, c, cfop.trimmed(), valBru, qua, falhas);
    ExecutarMeu(QStringLiteral("update notfis set valbru = $2::numeric, valdes = $3::numeric, valliq = $4::numeric, "
                               "valfre = 0, qua = $5::numeric where c = $1"),
                {c, valBru.TextoSimples(), valDes.TextoSimples(), (valBru + valImp - valDes).TextoSimples(),
                 qua.TextoSimples()});
    transacao.Confirmar();
  } catch (const RecusaNotaEntrada& r) {
    ExibirMensagem(kNaoGerouNotaEntrada, r.texto, 4, 1);
    return false;
  } catch (...) {
    ExibirMensagem(kNaoGerouNotaEntrada, QStringLiteral("Erro nos dados."), 4, 1);
    return false;
  }
  for (const QString& f : falhas) ExibirMensagem(QStringLiteral("Erro Desconhecido"), f, 1, 1);
  ExibirMensagem(QStringLiteral("Nota Fiscal gerada com sucesso."),
                 QStringLiteral("Para consultar a nota fiscal, acesse a opção de Nota fiscal de terceiros."), 4, 1);
  return true;
}
