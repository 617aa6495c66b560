#include "purchasing/orders/itens_ordem.h"

#include <QVariant>
#include <optional>

#include "business/bloqueio_parcelas.h"
#include "business/sql_meu.h"
#include "foundation/erros.h"
#include "foundation/geral/permissoes.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"
#include "purchasing/entry/compra_lida.h"
#include "purchasing/entry/impostos_compra.h"

namespace {

const QString TituloFalhaItemOrdem = QStringLiteral("Erro desconhecido");

// Runs passo in one transaction; a failure is shown under titulo, its text
// after texto, once the transaction has rolled back.
template <typename Passo>
bool EmTransacaoOrdem(const QString& titulo, const QString& texto, Passo passo) {
  if (EmTransacaoCompra(texto, passo)) return true;
  if (!UltimaMensagemErro.isEmpty()) ExibirMensagem(titulo, UltimaMensagemErro, 1, 1);
  return false;
}

bool DireitoOrdemBaixada() {
  return VerificarPermissao(QStringLiteral("AltOrdBai"), QStringLiteral("CadOrdCom"));
}

// Inside the writing transaction: the header locked and the rule on
// generated orders checked again (silently, as the buttons are).
void TravarOrdemParaItens(int codOrdCom) {
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select coalesce(temcom, 0) from ordcom where cod = $1 for update"), {codOrdCom});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{QStringLiteral("Erro nos dados"), QStringLiteral("Ordem de Compra não encontrada")};
  if (InteiroEm(r, 0, 0) == 1 && !DireitoOrdemBaixada()) throw RecusaSobBloqueio{};
}

bool ModuloFiscalOrdem() { return RegCli.Cadastro[EmpresaAtual].NotaFiscal; }

// The signed sum of the item's rows of the given tax (every tax when codImp
// is 0), deleted.
Decimal ApagarImpostosItemOrdem(int codItem, int codImp = 0) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("delete from impordcom r using impordcom x left join imposto i on i.cod = x.codimp "
                     "where r.cod = x.cod and r.coditeordcom = $1 and ($2 = 0 or r.codimp = $2) "
                     "returning coalesce(i.ope, ''), coalesce(r.valimp, 0)"),
      {codItem, codImp});
  Decimal soma;
  for (int l = 0; l < r.Linhas(); ++l) soma += ValorAssinadoImposto(TextoEm(r, l, 0), DecimalEm(r, l, 1));
  return soma;
}

// The item's row of one tax written again from its panel (none for a rate
// of 0); answers the change of the signed sum.
Decimal GravarImpostoItemOrdem(int codItem, int codImp, const ImpostoItemOrdem& p) {
  if (!p.Ativo || codImp <= 0) return Decimal();
  Decimal delta = -ApagarImpostosItemOrdem(codItem, codImp);
  if (p.Ali == Decimal()) return delta;
  const Decimal valor = ValorImpostoPainel(p.BasCal, p.PorBasCal, p.Ali);
  ExecutarMeu(QStringLiteral("insert into impordcom (coditeordcom, codimp, bascal, porbascal, ali, valimp, codsittri) "
                             "values ($1, $2, $3, $4, $5, $6, $7)"),
              {codItem, codImp, QVariant::fromValue(p.BasCal), QVariant::fromValue(p.PorBasCal), QVariant::fromValue(p.Ali),
               QVariant::fromValue(valor), p.CodSitTri});
  const ResultadoPg ope = ExecutarMeu(QStringLiteral("select coalesce(ope, '') from imposto where cod = $1"), {codImp});
  return delta + ValorAssinadoImposto(ope.Linhas() ? TextoEm(ope, 0, 0) : QString(), valor);
}

void MoverCabecalhoOrdem(int codOrdCom, const Decimal& bruto, const Decimal& impostos) {
  ExecutarMeu(QStringLiteral("update ordcom set valbru = coalesce(valbru, 0) + $2, valimp = coalesce(valimp, 0) + $3 "
                             "where cod = $1"),
              {codOrdCom, QVariant::fromValue(bruto), QVariant::fromValue(impostos)});
}

Decimal GravarPaineisOrdem(int codItem, const ImpostoItemOrdem& ipi, const ImpostoItemOrdem& icmSub) {
  if (!ModuloFiscalOrdem()) return Decimal();
  return GravarImpostoItemOrdem(codItem, CodigoImpostoIPI, ipi) +
         GravarImpostoItemOrdem(codItem, CodigoImpostoICMSSUB, icmSub);
}

struct ItemOrdemLido {
  Decimal quaPed, quaEnt, val;
  int ordEnc = 0;
};

ItemOrdemLido LerItemOrdem(int codOrdCom, int codItem, const QString& titulo, const QString& texto) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select coalesce(quaped, 0), coalesce(quaent, 0), coalesce(val, 0), coalesce(ordenc, 0) "
                     "from iteordcom where cod = $1 and codordcom = $2 for update"),
      {codItem, codOrdCom});
  if (r.Linhas() == 0) throw RecusaSobBloqueio{titulo, texto};
  return {DecimalEm(r, 0, 0), DecimalEm(r, 0, 1), DecimalEm(r, 0, 2), InteiroEm(r, 0, 3)};
}

// The pending value the header holds for an item.
Decimal ValorPendenteOrdem(const ItemOrdemLido& i) {
  const Decimal pendente = i.quaPed - i.quaEnt;
  return (pendente > Decimal() ? pendente : Decimal()) * i.val;
}

// Deletes one item with its tax rows; answers the header's changes.
void ApagarItemOrdem(int codOrdCom, int codItem, const QString& titulo, const QString& texto) {
  const ItemOrdemLido i = LerItemOrdem(codOrdCom, codItem, titulo, texto);
  // The item's tax rows go with it whatever the fiscal module says now:
  // rows written while it was on would otherwise outlive their item.
  const Decimal impostos = ApagarImpostosItemOrdem(codItem);
  ExecutarMeu(QStringLiteral("delete from iteordcom where cod = $1"), {codItem});
  MoverCabecalhoOrdem(codOrdCom, -ValorPendenteOrdem(i), -impostos);
}

}  // namespace

Decimal QuantidadePendenteOrdem(const Decimal& quaPed, const Decimal& quaEnt, int ordEnc) {
  if (ordEnc == 1 || quaEnt >= quaPed) return Decimal();
  return quaPed - quaEnt;
}

bool ItensOrdemLiberados(int codOrdCom) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(temcom, 0) from ordcom where cod = $1"), {codOrdCom});
  return r.Linhas() > 0 && (InteiroEm(r, 0, 0) != 1 || DireitoOrdemBaixada());
}

bool InserirItensOrdem(EntradaItensOrdem& e) {
  e.Inseridos.clear();
  std::optional<Decimal> novoValVen;
  if (!e.NovoValVen.trimmed().isEmpty()) {
    novoValVen = Decimal::Ler(e.NovoValVen.trimmed());
    if (!novoValVen)
      ExibirMensagem(QStringLiteral("Erro ao corrigir valor de venda"), QStringLiteral("Valor de Venda incorreto"), 4, 1);
  }
  QList<int> inseridos;
  const bool ok = EmTransacaoOrdem(TituloFalhaItemOrdem, QStringLiteral("Não foi possível inserir.||Mensagem:|"), [&] {
    TravarOrdemParaItens(e.CodOrdCom);
    QString desFor = e.NovaDesFor.trimmed();
    for (const VarianteOrdem& v : e.Variantes) {
      if (v.QuaPed <= Decimal()) continue;
      const ResultadoPg r = ExecutarMeu(
          QStringLiteral("insert into iteordcom (codordcom, codmer, quaped, quaent, val, valcus, obs, ordenc) "
                         "values ($1, $2, $3, 0, $4, $5, $6, 0) returning cod"),
          {e.CodOrdCom, v.CodMer, QVariant::fromValue(v.QuaPed), QVariant::fromValue(e.Val), QVariant::fromValue(e.ValCus),
           e.Obs});
      const int cod = InteiroEm(r, 0, 0);
      if (novoValVen && *novoValVen > Decimal())
        ExecutarMeu(QStringLiteral("update mercador set valven = $2 where cod = $1"), {v.CodMer, QVariant::fromValue(*novoValVen)});
      if (!desFor.isEmpty()) {
        ExecutarMeu(QStringLiteral("update mercador set desfor = $2 where cod = $1"), {v.CodMer, desFor});
        desFor.clear();
      }
      MoverCabecalhoOrdem(e.CodOrdCom, v.QuaPed * e.Val, GravarPaineisOrdem(cod, e.Ipi, e.IcmSub));
      inseridos << cod;
    }
    return true;
  });
  if (ok) e.Inseridos = inseridos;
  return ok;
}

bool AlterarItemOrdem(const AlteracaoItemOrdem& a) {
  return EmTransacaoOrdem(TituloFalhaItemOrdem, QStringLiteral("Não foi possível inserir.||Mensagem:|"), [&] {
    TravarOrdemParaItens(a.CodOrdCom);
    const ItemOrdemLido antes =
        LerItemOrdem(a.CodOrdCom, a.CodItem, QStringLiteral("Erro nos dados"), QStringLiteral("Favor re-indexar os arquivos"));
    const ItemOrdemLido depois{a.Quantidade + antes.quaEnt, antes.quaEnt, a.Val, antes.ordEnc};
    ExecutarMeu(QStringLiteral("update iteordcom set quaped = $2, val = $3, obs = $4 where cod = $1"),
                {a.CodItem, QVariant::fromValue(depois.quaPed), QVariant::fromValue(a.Val), a.Obs});
    MoverCabecalhoOrdem(a.CodOrdCom, ValorPendenteOrdem(depois) - ValorPendenteOrdem(antes),
                        GravarPaineisOrdem(a.CodItem, a.Ipi, a.IcmSub));
    return true;
  });
}

bool ExcluirItemOrdem(int codOrdCom, int codItem) {
  return EmTransacaoOrdem(QStringLiteral("Erro Desconhecido"), QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"),
                          [&] {
                            TravarOrdemParaItens(codOrdCom);
                            ApagarItemOrdem(codOrdCom, codItem, QStringLiteral("Erro nos dados"),
                                            QStringLiteral("Favor re-indexar os arquivos"));
                            return true;
                          });
}

bool ExcluirOrdem(int codOrdCom, const QList<int>& itens) {
  return EmTransacaoOrdem(QStringLiteral("Erro Desconhecido"), QStringLiteral("Não pode baixar Estoque Estimado.||Mensagem:|"),
                          [&] {
                            TravarOrdemParaItens(codOrdCom);
                            for (int item : itens)
                              ApagarItemOrdem(codOrdCom, item, QStringLiteral("Erro ao Excluir"),
                                              QStringLiteral("Item não encontrado"));
                            // Rows no grid listed (written elsewhere) and the plan go with the order.
                            ExecutarMeu(QStringLiteral("delete from impordcom where coditeordcom in "
                                                       "(select cod from iteordcom where codordcom = $1)"),
                                        {codOrdCom});
                            ExecutarMeu(QStringLiteral("delete from iteordcom where codordcom = $1"), {codOrdCom});
                            ExecutarMeu(QStringLiteral("delete from parped where tip = $2 and codped = $1"),
                                        {codOrdCom, QString::fromLatin1(TipoParcelaOrdem)});
                            ExecutarMeu(QStringLiteral("delete from ordcom where cod = $1"), {codOrdCom});
                            return true;
                          });
}

Decimal LiquidoOrdem(const Decimal& valBru, const Decimal& porDes, const Decimal& valFre, const Decimal& valImp,
                     const Decimal& valDes) {
  return valBru - valBru * porDes / Decimal(100) + valFre + valImp - valDes;
}

bool GravarParcelasOrdem(int codOrdCom, const Decimal& por, const std::vector<ParcelaOrdem>& parcelas,
                         std::optional<Decimal> valorLido) {
  return EmTransacaoOrdem(TituloFalhaItemOrdem, QStringLiteral("Não foi possível inserir.||Mensagem:|"), [&] {
    const ResultadoPg o = ExecutarMeu(
        QStringLiteral("select coalesce(valbru, 0), coalesce(pordes, 0), coalesce(valfre, 0), coalesce(valimp, 0), "
                       "coalesce(valdes, 0) from ordcom where cod = $1 for update"),
        {codOrdCom});
    if (valorLido && o.Linhas() > 0 &&
        LiquidoOrdem(DecimalEm(o, 0, 0), DecimalEm(o, 0, 1), DecimalEm(o, 0, 2), DecimalEm(o, 0, 3), DecimalEm(o, 0, 4)) !=
            *valorLido)
      throw RecusaSobBloqueio{QStringLiteral("Não pode confirmar"),
                              QStringLiteral("Total das parcelas diferente do total do pedido"), 4};
    if (por > Decimal())
      ExecutarMeu(QStringLiteral("update ordcom set porjurpra = $2 where cod = $1"), {codOrdCom, QVariant::fromValue(por)});
    else if (por < Decimal())
      ExecutarMeu(QStringLiteral("update ordcom set pordesvis = $2 where cod = $1"), {codOrdCom, QVariant::fromValue(-por)});
    const QString tipo = QString::fromLatin1(TipoParcelaOrdem);
    ExecutarMeu(QStringLiteral("delete from parped where tip = $2 and codped = $1"), {codOrdCom, tipo});
    for (const ParcelaOrdem& p : parcelas)
      ExecutarMeu(QStringLiteral("insert into parped (codped, tip, dat, val) values ($1, $2, $3, $4)"),
                  {codOrdCom, tipo, p.Dat, QVariant::fromValue(p.Val)});
    return true;
  });
}

std::vector<ParcelaOrdem> LerParcelasOrdem(int codOrdCom) {
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select dat::text, coalesce(val, 0) from parped where tip = $2 and "
                                                   "codped = $1 order by dat, cod"),
                                    {codOrdCom, QString::fromLatin1(TipoParcelaOrdem)});
  std::vector<ParcelaOrdem> parcelas;
  for (int l = 0; l < r.Linhas(); ++l)
    parcelas.push_back({QDate::fromString(TextoEm(r, l, 0), Qt::ISODate), DecimalEm(r, l, 1)});
  return parcelas;
}
