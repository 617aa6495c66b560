#include "sales/order/totais_venda.h"

#include "business/sql_meu.h"
#include "foundation/texto/formato_n.h"
#include "foundation/texto/numeros.h"

namespace {
const Decimal CemTotaisVenda(100);

// A percentage of a base, two decimals.
Decimal PorcentagemTotaisVenda(const Decimal& base, const Decimal& por) {
  return ArredondarValor(base * por / CemTotaisVenda);
}

// Differences up to 0.009 are the rounding of the stored values.
bool DifereTotaisVenda(const Decimal& a, const Decimal& b) {
  const Decimal d = a > b ? a - b : b - a;
  return d > Decimal::DeBruto(90);
}
}  // namespace

CamposCalculadosVenda CalcularCamposVenda(const ValoresVenda& v) {
  CamposCalculadosVenda c;
  const Decimal base = v.ValBru - v.ValDesTro;
  c.ValDesAta = PorcentagemTotaisVenda(base, v.PorDesAta);
  c.ValDesVis = PorcentagemTotaisVenda(base, v.PorDesVis);
  c.ValJurPra = PorcentagemTotaisVenda(v.ValBru, v.PorJurPra);
  c.TotDes = c.ValDesVis + c.ValDesAta + v.ValDes;
  c.TotJur = c.ValJurPra + v.ValJur;
  return c;
}

Decimal TotalLinhaVenda(const LinhaItemVenda& linha) { return ArredondarValor(linha.QuaVen * linha.ValVen); }

Decimal BrutoDosItens(const std::vector<LinhaItemVenda>& itens) {
  Decimal total;
  for (const LinhaItemVenda& l : itens) total += TotalLinhaVenda(l);
  return total;
}

Decimal LiquidoVenda(const ValoresVenda& v) {
  const CamposCalculadosVenda c = CalcularCamposVenda(v);
  return ArredondarValor(v.ValBru + c.TotJur - c.TotDes - v.ValDesTro + v.ValDesAdi);
}

Decimal ComissaoVenda(const std::vector<LinhaItemVenda>& itens, const Decimal& valBru, const Decimal& valLiq) {
  if (valBru <= Decimal::DeBruto(100)) return {};
  const Decimal fator = Decimal(1) - (valBru - valLiq) / valBru;
  Decimal comissao;
  for (const LinhaItemVenda& l : itens) comissao += TotalLinhaVenda(l) * fator * l.PorCom / CemTotaisVenda;
  return comissao;
}

Decimal CalculaDescontoParaImpostoDoItem(const Decimal& valBru, const Decimal& valLiq) {
  if (valBru <= Decimal()) return {};
  return (valBru - valLiq) * CemTotaisVenda / valBru;
}

Decimal DescontoUnitarioImposto(const Decimal& valVen, const Decimal& porcentagem) {
  return valVen * porcentagem / CemTotaisVenda;
}

ValoresVenda TotalizarVenda(ValoresVenda v, const std::vector<LinhaItemVenda>& itens) {
  v.ValBru = BrutoDosItens(itens);
  v.ValLiq = LiquidoVenda(v);
  v.ValCom = ComissaoVenda(itens, v.ValBru, v.ValLiq);
  return v;
}

bool AjustarLiquidoVenda(ValoresVenda& v, const std::vector<LinhaItemVenda>& itens) {
  const Decimal liquido = LiquidoVenda(v);
  const bool mudou = liquido != v.ValLiq;
  v.ValLiq = liquido;
  v.ValCom = ComissaoVenda(itens, v.ValBru, v.ValLiq);
  return mudou;
}

QString ConferenciaTotaisVenda::Conferir(ValoresVenda& v, const std::vector<LinhaItemVenda>& itens) {
  QString aviso;
  const Decimal total = BrutoDosItens(itens);
  if (DifereTotaisVenda(total, v.ValBru)) {
    aviso = MensagemValorVendaErrado(total, v.ValBru);
    v = TotalizarVenda(v, itens);
  }
  const Decimal esperado = LiquidoVenda(v);
  if (DifereTotaisVenda(esperado, v.ValLiq)) {
    if (aviso.isEmpty()) aviso = MensagemValorVendaErrado(esperado, v.ValLiq);
    v = TotalizarVenda(v, itens);
  }
  if (aviso.isEmpty() || avisou_) return {};
  avisou_ = true;
  return aviso;
}

QString MensagemValorVendaErrado(const Decimal& correto, const Decimal& informado) {
  return QStringLiteral("O erro já foi corrigido, no entanto avisar o programador.||Valor Correto:   ") +
         FormatoNDecimal(correto) + QStringLiteral("|Valor Informado: ") + FormatoNDecimal(informado);
}

PreviaParcelasVenda PreverParcelasVenda(const Decimal& valBru, const Decimal& porDes, const Decimal& porJur) {
  PreviaParcelasVenda p;
  p.desconto = valBru * porDes / CemTotaisVenda;
  p.juros = (valBru - p.desconto) * porJur / CemTotaisVenda;
  p.liquido = valBru - p.desconto + p.juros;
  return p;
}

QStringList ResumoReferencias(const std::vector<std::pair<QString, Decimal>>& itens) {
  QStringList linhas;
  QString grupo;
  Decimal soma;
  bool aberto = false;
  auto fechar = [&] {
    if (aberto) linhas << grupo + QStringLiteral(":") + QStringLiteral("%1").arg(soma.Arredondar(0).ParaDouble(), 3, 'f', 0);
  };
  for (const auto& [referencia, quantidade] : itens) {
    const QString prefixo = referencia.left(2);
    if (!aberto || prefixo != grupo) {
      fechar();
      grupo = prefixo;
      soma = Decimal();
      aberto = true;
    }
    soma += quantidade;
  }
  fechar();
  return linhas;
}

void RecalcularTotaisVenda(int codPedSai) {
  // The header's discounts and the items in one read: one row per item, or
  // one row without an item for a sale without items.
  const ResultadoPg c = ExecutarMeu(
      QStringLiteral("select p.pordesvis, p.valdes, p.pordesata, p.porjurpra, p.valjur, p.valdestro, p.valdesadi, "
                     "i.quaven, i.valven, i.porcom, (i.cod is not null)::int from pedsai p "
                     "left join itepedsa i on i.codped = p.cod where p.cod = $1 order by i.cod"),
      {codPedSai});
  if (c.Linhas() == 0) return;
  ValoresVenda v;
  v.PorDesVis = DecimalEm(c, 0, 0), v.ValDes = DecimalEm(c, 0, 1), v.PorDesAta = DecimalEm(c, 0, 2);
  v.PorJurPra = DecimalEm(c, 0, 3), v.ValJur = DecimalEm(c, 0, 4), v.ValDesTro = DecimalEm(c, 0, 5);
  v.ValDesAdi = DecimalEm(c, 0, 6);
  std::vector<LinhaItemVenda> itens;
  itens.reserve(c.Linhas());
  for (int i = 0; i < c.Linhas(); ++i)
    if (InteiroEm(c, i, 10) == 1) itens.push_back({DecimalEm(c, i, 7), DecimalEm(c, i, 8), DecimalEm(c, i, 9)});
  v = TotalizarVenda(v, itens);
  ExecutarMeu(QStringLiteral("update pedsai set valbru = $2, valliq = $3, valcom = $4 where cod = $1"),
              {codPedSai, QVariant::fromValue(v.ValBru), QVariant::fromValue(v.ValLiq), QVariant::fromValue(v.ValCom)});
}
