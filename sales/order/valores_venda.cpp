#include "sales/order/valores_venda.h"

#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "business/bloqueio_parcelas.h"
#include "business/impostos_item.h"
#include "business/itens_pedido_partes.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/sessao/sessao.h"
#include "foundation/texto/numeros.h"
#include "foundation/ui/datasource.h"
#include "masterdata/prices/preco.h"
#include "sales/documents/gervalven.h"
#include "sales/order/venda_guarda.h"

namespace {
// A step that failed: the whole operation rolls back.
struct FalhaValoresVenda {
  QString mensagem;
};

struct VendaValores {
  QString cfop;
  Decimal porcentagemDesconto;   // the sale's discount, for the item taxes
  EstadoVendaGravada estado;
};

// The sale locked first, so the plan's guard and the command's own guards
// decide on it as it is now (the header before items, tax rows and plan).
VendaValores LerVendaValores(int codVenda) {
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select codcfo, coalesce(valbru, 0), coalesce(valliq, 0), coalesce(bai, 0), "
                     "coalesce(exportou, 0), coalesce(codcom, 0) from pedsai where cod = $1 for update"),
      {codVenda});
  if (r.Linhas() == 0) throw FalhaValoresVenda{QStringLiteral("Venda não encontrada")};
  VendaValores v;
  v.cfop = TextoEm(r, 0, 0).trimmed();
  const Decimal bruto = DecimalEm(r, 0, 1);
  if (bruto > Decimal()) v.porcentagemDesconto = (bruto - DecimalEm(r, 0, 2)) * Decimal(100) / bruto;
  v.estado.existe = true;
  v.estado.bai = InteiroEm(r, 0, 3), v.estado.exportou = InteiroEm(r, 0, 4), v.estado.codCom = InteiroEm(r, 0, 5);
  v.estado.codCfo = v.cfop;
  return v;
}

// "Aplicar Tabela de Preços"'s guards on the sale's state, in the menu's
// order (the right to change comes between the first two there).
QString RecusaTabelaPrecos(const EstadoVendaGravada& e, bool exportada) {
  if (exportada && e.exportou == 1) return QStringLiteral("Venda já foi exportada.");
  if (e.bai == 1) return QStringLiteral("Venda já foi baixada.");
  if (e.codCom >= 1) return QStringLiteral("Venda já gerou comissão de vendedor.");
  return {};
}

// One item whose values change, as read before the change.
struct ItemValoresVenda {
  int cod = 0;
  QString codMer, claFis;
  Decimal quaVen, valVen, valCus, aliquotaIpi;
};

// The item's tax rows made again for its new price; what that adds to the
// sale's ValImp.  The price from cost takes the sale's discount and no IPI;
// the price table takes the product's IPI rate and no discount.
Decimal RefazerImpostosValVen(const ItemValoresVenda& i, const Decimal& porcentagemDesconto, const VendaValores& venda,
                              const DadosFiscaisVenda& f, LeiturasImpostos& leituras) {
  const Decimal antes = ApagarImpostosItemSai(i.cod);
  ItemImposto item;
  item.Cfop = venda.cfop, item.Uf = f.Uf, item.ClaFis = i.claFis, item.TipCliFat = f.TipCliFat;
  item.CodIte = QString::number(i.cod), item.Quantidade = i.quaVen, item.ValorUnitario = i.valVen;
  item.DescontoUnitario = i.valVen * porcentagemDesconto / Decimal(100), item.AliquotaIpi = i.aliquotaIpi;
  item.Tipo = QStringLiteral("PEDSAI");
  Decimal depois;
  if (!GerarImpostosItem(item, depois, &leituras)) throw FalhaValoresVenda{UltimaMensagemErro};
  return depois - antes;
}

// The plan of a sale with a receivable belongs to the receivable: it is
// never deleted here.
bool PlanoPresoAoReceberValVen(int codVenda) {
  return ExecutarMeu(QStringLiteral("select 1 from pedsai s where s.cod = $1 and coalesce(s.conrec, 0) = 1 and exists "
                                    "(select 1 from parped p where p.codped = s.cod and p.tip = 'V')"),
                     {codVenda})
             .Linhas() > 0;
}

void ApagarPlanoValVen(int codVenda) {
  if (PlanoPresoAoReceberValVen(codVenda)) throw FalhaValoresVenda{QStringLiteral("Venda já baixada")};
  ExecutarMeu(QStringLiteral("delete from parped where codped = $1 and tip = 'V'"), {codVenda});
}

void SomarImpostosValVen(int codVenda, const Decimal& diferenca) {
  ExecutarMeu(QStringLiteral("update pedsai set valimp = coalesce(valimp, 0) + $2 where cod = $1"),
              {codVenda, QVariant::fromValue(diferenca)});
}

void GravarItemValVen(const ItemValoresVenda& i) {
  ExecutarMeu(QStringLiteral("update itepedsa set valcus = $2, valven = $3 where cod = $1"),
              {i.cod, QVariant::fromValue(i.valCus), QVariant::fromValue(i.valVen)});
}

bool ModuloNotaFiscalValVen() { return RegCli.Cadastro[EmpresaAtual].NotaFiscal; }

// The rule of the three percentages on one item.
void ReprecificarPeloCusto(ItemValoresVenda& i, const Decimal& custoProduto, const PercentuaisValorVenda& p) {
  const Decimal cem(100);
  if (p.PorCus != Decimal()) i.valCus = ArredondarValor(custoProduto * p.PorCus / cem);
  if (p.PorLuc != Decimal()) i.valVen = ArredondarValor(i.valCus * p.PorLuc / cem + i.valCus);
  if (p.PorValVen != Decimal()) i.valVen = ArredondarValor(i.valVen * p.PorValVen / cem + i.valVen);
}
}  // namespace

bool GerarValorVendaPeloCusto(int codVenda, const PercentuaisValorVenda& p, const DadosFiscaisVenda& f) {
  try {
    TransacaoGuarda t;
    const VendaValores venda = LerVendaValores(codVenda);
    ApagarPlanoValVen(codVenda);
    QString sql = QStringLiteral(
        "select i.cod, i.codmer, coalesce(i.quaven, 0), coalesce(i.valven, 0), coalesce(i.valcus, 0), "
        "coalesce(m.valcus, 0), m.codclafis from itepedsa i join mercador m on m.cod = i.codmer "
        "where i.codped = $1");
    QVariantList valores{codVenda};
    if (p.CodMer) {
      sql += QStringLiteral(" and i.codmer = $2");
      valores << *p.CodMer;
    }
    const ResultadoPg r = ExecutarMeu(sql + QStringLiteral(" order by i.cod"), valores);
    LeiturasImpostosPtr leituras = NovasLeiturasImpostos();
    Decimal diferenca;
    for (int l = 0; l < r.Linhas(); ++l) {
      ItemValoresVenda i{InteiroEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 6).trimmed(), DecimalEm(r, l, 2),
                         DecimalEm(r, l, 3), DecimalEm(r, l, 4), Decimal()};
      ReprecificarPeloCusto(i, DecimalEm(r, l, 5), p);
      GravarItemValVen(i);
      if (ModuloNotaFiscalValVen())
        diferenca += RefazerImpostosValVen(i, venda.porcentagemDesconto, venda, f, *leituras);
    }
    SomarImpostosValVen(codVenda, diferenca);
    t.Confirmar();
    return true;
  } catch (const FalhaValoresVenda& e) {
    UltimaMensagemErro = e.mensagem;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
  }
  return false;
}

ResultadoTabelaPrecos AplicarTabelaPrecosVenda(int codVenda, int codTabPre, const DadosFiscaisVenda& f) {
  try {
    TransacaoGuarda t;
    const VendaValores venda = LerVendaValores(codVenda);
    // Read by the menu before the table was asked for: a sale exported,
    // posted or commissioned at another workstation meanwhile keeps its
    // prices, told after the rollback.
    const QString recusa = RecusaTabelaPrecos(venda.estado, true);
    if (!recusa.isEmpty()) throw RecusaSobBloqueio{QStringLiteral("Não pode Alterar"), recusa};
    ApagarPlanoValVen(codVenda);
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select i.cod, i.codmer, coalesce(i.quaven, 0), coalesce(i.valven, 0), coalesce(i.valcus, 0), "
                       "coalesce(tp.valven, 0), coalesce(tp.valpro, 0), m.codclafis, coalesce(m.poripi, 0), "
                       "(select count(*) from imppedsa ip where ip.coditepedsai = i.cod) "
                       "from itepedsa i join itetabpr tp on tp.codmer = i.codmer and tp.codtabpre = $2 "
                       "left join mercador m on m.cod = i.codmer where i.codped = $1 order by i.cod"),
        {codVenda, codTabPre});
    LeiturasImpostosPtr leituras = NovasLeiturasImpostos();
    Decimal diferenca;
    bool precoZero = false;
    for (int l = 0; l < r.Linhas(); ++l) {
      ItemValoresVenda i{InteiroEm(r, l, 0), TextoEm(r, l, 1), TextoEm(r, l, 7).trimmed(), DecimalEm(r, l, 2),
                         DecimalEm(r, l, 3), DecimalEm(r, l, 4), DecimalEm(r, l, 8)};
      const Decimal preco = PrecoEfetivoTabela(DecimalEm(r, l, 5), DecimalEm(r, l, 6));
      if (preco > Decimal()) {
        i.valVen = preco;
        GravarItemValVen(i);
      } else {
        precoZero = true;
      }
      if (ModuloNotaFiscalValVen() && InteiroEm(r, l, 9) > 0)
        diferenca += RefazerImpostosValVen(i, Decimal(), venda, f, *leituras);
    }
    SomarImpostosValVen(codVenda, diferenca);
    t.Confirmar();
    return precoZero ? ResultadoTabelaPrecos::PrecoZeroMantido : ResultadoTabelaPrecos::Aplicada;
  } catch (const RecusaSobBloqueio& r) {
    MostrarRecusaSobBloqueio(r);
    return ResultadoTabelaPrecos::Recusada;
  } catch (const FalhaValoresVenda& e) {
    UltimaMensagemErro = e.mensagem;
  } catch (const std::exception& e) {
    UltimaMensagemErro = TextoDaFalha(e);
  }
  return ResultadoTabelaPrecos::Falhou;
}

namespace {
void NaoFoiPossivelValVen(const QString& cabecalho) {
  ExibirMensagem(cabecalho, QStringLiteral("Não foi possível alterar valores||Mensagem:|") + UltimaMensagemErro, 1, 1);
}

bool RecusarValVen(const QString& cabecalho, const QString& texto) {
  ExibirMensagem(cabecalho, texto, 1, 1);
  return false;
}

// The instalment table's own refusal, before anything is written.
bool PlanoRecusadoValVen(int codVenda) {
  if (!PlanoPresoAoReceberValVen(codVenda)) return false;
  ExibirMensagem(QStringLiteral("Não pode Recriar Parcelas"), QStringLiteral("Venda já baixada"), 1, 1);
  return true;
}
}  // namespace

bool GerarValorVendaPeloCustoMenu(int codVenda, const DadosFiscaisVenda& f) {
  if (!VerificarPermissao(QStringLiteral("GerValVen"), QStringLiteral("CadPedSai"),
                          QStringLiteral("Não pode Gerar Valor de Venda")))
    return false;
  QPointer<tmovGerValVen> ref;
  std::unique_ptr<tmovGerValVen> d(CriarFormulario(ref));
  if (!d || d->ShowModal() != mrOk) return false;
  PercentuaisValorVenda p;
  if (!d->eCodMer->text().trimmed().isEmpty())
    p.CodMer = d->dsMer->Enabled() ? d->tMer->FieldByName(QStringLiteral("cod"))->AsInteger() : -1;
  p.PorCus = ConverterMoeda(d->ePorCus->text());
  p.PorLuc = ConverterMoeda(d->ePorLuc->text());
  p.PorValVen = ConverterMoeda(d->ePorValVen->text());
  if (PlanoRecusadoValVen(codVenda)) return false;
  if (GerarValorVendaPeloCusto(codVenda, p, f)) return true;
  NaoFoiPossivelValVen(QStringLiteral("Erro desconhecido"));
  return false;
}

bool AplicarTabelaPrecosMenu(int codVenda, const DadosFiscaisVenda& f,
                             const std::function<std::optional<int>()>& pedirTabela) {
  const QString naoPode = QStringLiteral("Não pode Alterar");
  if (!VerificarPermissao(QStringLiteral("AplTabPre"), QStringLiteral("CadPedSai"),
                          QStringLiteral("Não tem permissão para aplicar tabela de preços.")))
    return false;
  const EstadoVendaGravada e = LerEstadoVenda(codVenda);
  if (!e.existe) return false;
  if (e.exportou == 1) return RecusarValVen(naoPode, RecusaTabelaPrecos(e, true));
  if (!PermiteAlterar(QStringLiteral("CadPedSai"), true)) return false;
  const QString recusa = RecusaTabelaPrecos(e, false);
  if (!recusa.isEmpty()) return RecusarValVen(naoPode, recusa);
  const std::optional<int> tabela = pedirTabela();
  if (!tabela || PlanoRecusadoValVen(codVenda)) return false;
  switch (AplicarTabelaPrecosVenda(codVenda, *tabela, f)) {
    case ResultadoTabelaPrecos::Recusada:
      return false;
    case ResultadoTabelaPrecos::Falhou:
      NaoFoiPossivelValVen(QStringLiteral("Atenção!"));
      return false;
    case ResultadoTabelaPrecos::PrecoZeroMantido:
      ExibirMensagem(QStringLiteral("Atenção!"),
                     QStringLiteral("Existem itens dessa venda que estão com o valor de venda igual a 0 (zero) na "
                                    "tabela de preços selecionada. Parar esses produtos, o preço de venda foi mantido "
                                    "como estava antes de aplicar a tabela."),
                     4, 1);
      return true;
    case ResultadoTabelaPrecos::Aplicada:
      ExibirMensagem(QStringLiteral("Concluído!"), QStringLiteral("A tabela de preços foi aplicada com sucesso."), 4, 1);
      return true;
  }
  return false;
}
