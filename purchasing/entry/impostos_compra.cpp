#include "purchasing/entry/impostos_compra.h"

#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/entry/compra_lida.h"

namespace {
const QString FalhaImpostoCompra = QStringLiteral("Erro ao Alterar Imposto||Mensagem:|");

// The sum, row by row, with each row's tax mark.
const QString kSomaAssinadaImpostos = QStringLiteral(
    "coalesce(sum(case when i.ope = 'C' then r.valimp when i.ope = 'D' then -r.valimp else 0 end), 0) "
    "from imppeden r left join imposto i on i.cod = r.codimp ");

bool ModuloImpostosCompra() { return RegCli.Cadastro[EmpresaAtual].NotaFiscal; }

// The header's total moves by delta in the writing transaction.
void MoverTotalImpostosCompra(int codPed, const Decimal& delta) {
  if (delta == Decimal()) return;
  ExecutarMeu(QStringLiteral("update pedent set valimp = coalesce(valimp, 0) + $2 where cod = $1"),
              {codPed, QVariant::fromValue(delta)});
}

// The row's item, read so that it belongs to the purchase.
int ItemDaLinhaImposto(int codPed, int codLinha) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.coditepedent from imppeden r join itepeden t on t.cod = r.coditepedent "
                     "where r.cod = $1 and t.codped = $2"),
      {codLinha, codPed});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro ao Alterar Imposto"), QStringLiteral("Imposto não encontrado")};
  return InteiroEm(r, 0, 0);
}

QString OperacaoDoImposto(int codImp) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(ope, '') from imposto where cod = $1"), {codImp});
  return r.Linhas() > 0 ? TextoEm(r, 0, 0) : QString();
}

void InserirLinhaImpostoCompra(int codItem, const ValoresImpostoCompra& v) {
  ExecutarMeu(QStringLiteral("insert into imppeden (coditepedent, codimp, bascal, porbascal, ali, valimp, codsittri) "
                             "values ($1, $2, $3, $4, $5, $6, $7)"),
              {codItem, v.CodImp, QVariant::fromValue(v.BasCal), v.PorBasCal.TextoSimples(),
               QVariant::fromValue(v.Ali), QVariant::fromValue(v.ValImp), v.CodSitTri});
}

// One change of rows and header, the purchase locked and re-checked first.
template <typename Passo>
bool EmTransacaoImpostoCompra(int codPed, Passo passo) {
  if (!ModuloImpostosCompra()) return false;
  return EmTransacaoCompra(FalhaImpostoCompra, [&] {
    CompraLida compra;
    if (!LerCompra(codPed, compra, true))
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Alterar Imposto"), QStringLiteral("Compra não encontrada")};
    if (compra.bai == 1) throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), QStringLiteral("Pedido já baixado")};
    MoverTotalImpostosCompra(codPed, passo());
    return true;
  });
}
}  // namespace

Decimal ValorAssinadoImposto(const QString& ope, const Decimal& valor) {
  if (ope.trimmed() == QStringLiteral("C")) return valor;
  if (ope.trimmed() == QStringLiteral("D")) return -valor;
  return Decimal();
}

Decimal SomaAssinadaImpostosItemCompra(int codItem) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select ") + kSomaAssinadaImpostos + QStringLiteral("where r.coditepedent = $1"),
                               {codItem}),
                   0, 0);
}

Decimal SomaAssinadaImpostosCompra(int codPed) {
  return DecimalEm(ExecutarMeu(QStringLiteral("select ") + kSomaAssinadaImpostos +
                                   QStringLiteral("join itepeden t on t.cod = r.coditepedent where t.codped = $1"),
                               {codPed}),
                   0, 0);
}

Decimal ValorImpostoPainel(const Decimal& base, const Decimal& porcentagemBase, const Decimal& aliquota) {
  return porcentagemBase / Decimal(100) * base * aliquota / Decimal(100);
}

Decimal ApagarImpostosItemCompra(int codItem, const QList<int>& codImps) {
  Decimal soma;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select r.cod, coalesce(i.ope, ''), coalesce(r.valimp, 0), r.codimp from imppeden r "
                     "left join imposto i on i.cod = r.codimp where r.coditepedent = $1"),
      {codItem});
  for (int l = 0; l < r.Linhas(); ++l) {
    if (!codImps.isEmpty() && !codImps.contains(InteiroEm(r, l, 3))) continue;
    soma += ValorAssinadoImposto(TextoEm(r, l, 1), DecimalEm(r, l, 2));
    ExecutarMeu(QStringLiteral("delete from imppeden where cod = $1"), {InteiroEm(r, l, 0)});
  }
  return soma;
}

Decimal SubstituirImpostoItemCompra(int codItem, const ValoresImpostoCompra& v) {
  if (v.CodImp <= 0) return Decimal();
  const Decimal antes = ApagarImpostosItemCompra(codItem, {v.CodImp});
  if (v.Ali == Decimal()) return -antes;
  InserirLinhaImpostoCompra(codItem, v);
  return ValorAssinadoImposto(OperacaoDoImposto(v.CodImp), v.ValImp) - antes;
}

bool CompraAbertaParaImpostos(int codPed, const QString& titulo, const QString& texto) {
  CompraLida compra;
  if (!LerCompra(codPed, compra) || compra.bai != 1) return true;
  ExibirMensagem(titulo, texto, 1, 1);
  return false;
}

bool AlterarIpiItemCompra(int codPed, int codItem, const Decimal& base, const Decimal& porcentagemBase,
                          const Decimal& aliquota) {
  return EmTransacaoImpostoCompra(codPed, [&] {
    ValoresImpostoCompra v;
    v.CodImp = CodigoImpostoIPI, v.BasCal = base, v.PorBasCal = porcentagemBase, v.Ali = aliquota;
    v.ValImp = ValorImpostoPainel(base, porcentagemBase, aliquota);
    const Decimal antes = ApagarImpostosItemCompra(codItem, {CodigoImpostoIPI});
    InserirLinhaImpostoCompra(codItem, v);
    return ValorAssinadoImposto(OperacaoDoImposto(v.CodImp), v.ValImp) - antes;
  });
}

bool InserirImpostoItemCompra(int codPed, int codItem, const ValoresImpostoCompra& v) {
  return EmTransacaoImpostoCompra(codPed, [&] {
    if (ExecutarMeu(QStringLiteral("select 1 from itepeden where cod = $1 and codped = $2"), {codItem, codPed}).Linhas() == 0)
      throw RecusaSobBloqueio{QStringLiteral("Erro ao Alterar Imposto"), QStringLiteral("Item não encontrado")};
    InserirLinhaImpostoCompra(codItem, v);
    return ValorAssinadoImposto(OperacaoDoImposto(v.CodImp), v.ValImp);
  });
}

bool AlterarImpostoItemCompra(int codPed, int codLinha, const ValoresImpostoCompra& v) {
  return EmTransacaoImpostoCompra(codPed, [&] {
    ItemDaLinhaImposto(codPed, codLinha);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(i.ope, ''), coalesce(r.valimp, 0) from imppeden r "
                       "left join imposto i on i.cod = r.codimp where r.cod = $1 for update of r"),
        {codLinha});
    ExecutarMeu(QStringLiteral("update imppeden set ali = $2, codsittri = $3, bascal = $4, porbascal = $5, valimp = $6 "
                               "where cod = $1"),
                {codLinha, QVariant::fromValue(v.Ali), v.CodSitTri, QVariant::fromValue(v.BasCal),
                 v.PorBasCal.TextoSimples(), QVariant::fromValue(v.ValImp)});
    const QString ope = TextoEm(r, 0, 0);
    return ValorAssinadoImposto(ope, v.ValImp) - ValorAssinadoImposto(ope, DecimalEm(r, 0, 1));
  });
}

bool ExcluirImpostoItemCompra(int codPed, int codLinha) {
  return EmTransacaoImpostoCompra(codPed, [&] {
    ItemDaLinhaImposto(codPed, codLinha);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(i.ope, ''), coalesce(r.valimp, 0) from imppeden r "
                       "left join imposto i on i.cod = r.codimp where r.cod = $1"),
        {codLinha});
    ExecutarMeu(QStringLiteral("delete from imppeden where cod = $1"), {codLinha});
    return -ValorAssinadoImposto(TextoEm(r, 0, 0), DecimalEm(r, 0, 1));
  });
}
